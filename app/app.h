#pragma once

#include "app/device/system_settings.h"
#include "app/net/game_server.h"
#include "app/scenes/scene_names.h"
#include "app/social/social_bridge.h"
#include "app/state/state.h"
#include "app/ui/feedback.h"
#include "app/ui/layout.h"
#include "platform/platform.h"

namespace quibbix {

/// One running game: its state and the services that every screen shares.
class App {
public:
    explicit App(Platform& platform);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Platform& platform;
    SceneManager& scenes;
    const Layout layout;
    State state;
    GameServer server;
    Feedback util;
    SocialBridge facebookFunction;

    /// In the menu language of this moment.
    std::string tr(TextKey key) const { return std::string(key.in(state.currentLang)); }
    const std::string& setting(std::string_view key) const { return platform.deployment.setting(key); }

    /// Enters a scene in `slideTime`, with a record for it if there is one.
    void go(std::string_view name, Effect effect, auto... record) {
        scenes.go(name, {effect, slideTime, SceneParams(std::move(record)...)});
    }

    /// Alerts with the one button "Ok".
    void showAlert(TextKey title, TextKey message) { showAlertText(title, tr(message)); }
    void showAlertText(TextKey title, std::string message);
    void showError(TextKey message) { showAlert("Error", message); }
    /// Unless such alerts are silenced.
    void showConnectionAlert();

    struct Choice {
        std::string label;
        Action action;
    };
    /// An alert whose buttons act. They outlast a change of scene, so wrap a scene's actions in `whileAlive`.
    void ask(std::string title, std::string message, std::vector<Choice> choices);

    /// If the sound is on.
    void playSound(std::string_view path, const PlayOptions& options = {});
    void hideKeyboard() { platform.stage.keyboard().dismiss(); }
    /// The image behind all scenes.
    void setBackground(std::string_view path) { g_background_.setPath(path); }

private:
    Image& g_background_;
};

}  // namespace quibbix
