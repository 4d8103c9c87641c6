#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "tests/support/phone.h"

namespace quibbix::matches {

/// Takes the place of a neighbouring screen, and notes what it is told.
struct StandInScene : Screen, LobbyHooks, ViewedPlayerHooks {
    explicit StandInScene(App& app) : Screen(app) {}

    void onWillShow(const SceneParams& given) override { params = given; }
    void reloadAll() override { ++reloads; }
    void friendDataIsSet() override { ++playersSet; }

    SceneParams params;
    int reloads = 0;
    int playersSet = 0;
};

/// Signed in as alice, on the main menu, with stand-ins for the screens around a match.
struct MatchPhone : ScriptedPhone {
    explicit MatchPhone(const PhoneSetup& setup = {}) : ScriptedPhone(setup) {
        signIn();
        for (const auto name : {scene::mainMenu, scene::history, scene::profile, scene::game, scene::chat}) {
            app().scenes.define(name, [this] { return std::make_unique<StandInScene>(app()); });
        }
        enter(scene::mainMenu);
        settle();
        net.forgetSent();
    }

    StandInScene& standIn() const { return dynamic_cast<StandInScene&>(*app().scenes.loaded<Scene>(scene())); }

    void reply(std::string_view endpoint, std::string body, int status = 200) {
        net.reply(endpoint, std::move(body), status);
        settle();
    }

    /// "action to id" of each push relayed.
    std::vector<std::string> pushes() const {
        std::vector<std::string> relayed;
        for (const auto& request : net.sent("apn_test.php")) {
            relayed.push_back(request.field("action").value_or("") + " to " + request.field("friendId").value_or(""));
        }
        return relayed;
    }
};

}  // namespace quibbix::matches
