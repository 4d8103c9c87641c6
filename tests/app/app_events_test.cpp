/*
 * Checks how pushes, system events and adverts are handled, on a scripted phone. A listening scene
 * takes the place of the named screen and adds a word to one string for each hook that is called,
 * so a test reads that string to see what was asked of the screen. The push and resume tests walk
 * a table of screens on a single phone, while the advert test builds a phone for each row because
 * the device text is given at construction.
 */
#include <gmock/gmock.h>

#include "app/scenes/scene_hooks.h"
#include "app/services/ads.h"
#include "app/services/push.h"
#include "tests/support/phone.h"

namespace quibbix {
namespace {

/// Stands in for whichever screen, and notes what is asked of it.
struct Listening final : Scene, LobbyHooks, OverviewHooks, HistoryHooks, RoundHooks {
    using Scene::Scene;

    void reloadAll() override { asked += "all"; }
    void reloadRounds() override { asked += "rounds"; }
    void reloadRoundsHistory(bool isHistory) override { asked += isHistory ? "finished" : "running"; }
    void reloadMatches() override { asked += "matches"; }
    // The comma keeps two calls apart: "cover,fix" shows that both hooks ran, and that the board
    // was covered before suspendFix.
    void coverBoard() override { asked += "cover,"; }
    void suspendFix() override { asked += "fix"; }

    std::string asked;
};

// The name is defined before it is entered, so that entering builds the listening scene and not
// the app's own. The returned reference points into that scene and must not be used once the scene
// is gone.
std::string& enterAs(Phone& phone, std::string_view name) {
    Platform& platform = phone.platform();
    platform.scenes.define(name, [&platform] { return std::make_unique<Listening>(platform.stage); });
    phone.enter(name);
    return platform.scenes.current<Listening>(name)->asked;
}

TEST(Pushes, RefreshTheScreenAndTellThePlayer) {
    using namespace scene;
    // The same push has different effects by screen. roundIsPlayable reloads the main menu and the
    // match overview without an alert, but on history it asks for nothing and tells the player
    // instead. A result that comes in during a game gives neither a reload nor an alert, and an
    // unknown action is ignored.
    const struct {
        const char* action;
        std::string_view screen;
        const char* asked;
        const char* alert;
    } cases[] = {
        {"matchRequest", mainMenu, "all", "Game request: bob has sent a game request to you!"},
        {"roundIsPlayable", mainMenu, "all", ""},
        {"roundIsPlayable", matchOverview, "rounds", ""},
        {"roundIsPlayable", history, "", "Playable round: bob has played, so now you can continue the game!"},
        {"updateMainMenu", mainMenu, "all", ""},
        {"updateMainMenu", matchOverview, "", ""},
        {"updateMatchOverview", mainMenu, "", ""},
        {"updateMatchOverview", matchOverview, "rounds", ""},
        {"updateMatchOverview", multiMatchOverview, "", ""},
        {"gameResultWon", matchOverview, "finished", "Game result: You won against bob"},
        {"gameResultLost", history, "matches", "Game result: You lost against bob"},
        {"gameResultDraw", mainMenu, "all", "Game result: The game between you and bob was drawn"},
        {"gameResultSurrendered", play, "", "Game result: You won against bob. Opponent has surrendered"},
        {"gameResultWon", game, "", ""},
        {"somethingNew", mainMenu, "", ""},
    };
    ScriptedPhone phone;
    for (const auto& [action, screen, asked, alert] : cases) {
        std::string& heard = enterAs(phone, screen);
        phone.push({action, "bob"});
        EXPECT_EQ(std::exchange(heard, {}), asked) << action << " on " << screen;
        // Taking the alert also clears it, so one that a row leaves behind cannot be mistaken for
        // the next row's.
        EXPECT_EQ(phone.takeAlert(), alert) << action << " on " << screen;
    }
}

TEST(Pushes, TheTokenIsKeptAndRegistered) {
    ScriptedPhone phone({.language = "sv", .device = R"("platformName":"iPhone OS")", .services = "http://push"});
    phone.wait(20ms);
    const auto sent = phone.net.last("registerDevice");
    EXPECT_EQ(sent.url, "http://push/json/1.3/registerDevice");
    // The push token is compared with deviceId in the state, which shows in one check that the
    // token was kept and that the same value was registered.
    EXPECT_EQ(sent.body, R"({"request":{"application":"QUIBBIX-LOCAL","device_type":1,"hwid":")" +
                             phone.platform().device.id + R"(","language":"sv","push_token":")" +
                             phone.state().deviceId + R"(","timezone":3600}})");
}

TEST(SystemEvents, AResumeRefreshesTheScreenInPlaceOfThePushesMissed) {
    const std::pair<std::string_view, const char*> cases[] = {{scene::mainMenu, "all"},
                                                              {scene::matchOverview, "rounds"},
                                                              {scene::multiMatchOverview, ""},
                                                              {scene::history, "matches"},
                                                              {scene::game, "cover,fix"}};
    ScriptedPhone phone;
    for (const auto& [screen, asked] : cases) {
        const std::string& heard = enterAs(phone, screen);
        phone.system(SystemEvent::Suspend);
        // This push lands between suspend and resume and must leave no trace. On the match
        // overview it would otherwise add "finished" and an alert, but only the "rounds" of the
        // resume is heard.
        phone.push({"gameResultWon", "bob"});
        phone.system(SystemEvent::Resume);
        EXPECT_EQ(heard, asked) << screen;
        EXPECT_EQ(phone.takeAlert(), "");
    }
}

TEST(SystemEvents, OnlyTheExitIsReportedWhileTheBridgeIsInLoginMode) {
    ScriptedPhone phone;
    const auto reported = [&] {
        std::string activities;
        for (const auto event : {SystemEvent::Suspend, SystemEvent::Resume, SystemEvent::Exit}) {
            phone.system(event);
        }
        for (const auto& sent : phone.net.sent("set_activity.php")) {
            activities += sent.field("activity").value() + ' ';
        }
        // Forgetting the requests makes each call of reported list just the activities of its own
        // three events.
        phone.net.forgetSent();
        return activities;
    };
    // Without a signed-in player not even the exit is sent.
    EXPECT_EQ(reported(), "");
    phone.signIn();
    EXPECT_EQ(reported(), "killed ");
    // With the mode set to None the same three events are all reported, in the order in which they
    // were raised.
    phone.state().facebookMode = FacebookMode::None;
    EXPECT_EQ(reported(), "suspended active killed ");
}

TEST(Ads, ShowOnRealAndroidsAndIPadsUnlessTheAccountHasNone) {
    // Notes the provider given to init and each interstitial asked for, in order. A change of
    // provider is not noted, so it cannot disturb the comparison.
    struct Billboard final : AdsPlugin {
        void init(std::string_view provider, std::string_view) override { calls += provider; }
        void setCurrentProvider(std::string_view) override {}
        void showInterstitial(std::optional<Point>) override { calls += " shown"; }
        std::string calls;
    };
    // "iads" without "shown" is the iPhone: the provider is initialised, but no interstitial
    // follows. An empty text means that init was not called either, as when the device text is
    // empty or the account has no adverts.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"", true, ""},
        {R"("environment":"device")", true, "admob shown"},
        {R"("environment":"device")", false, ""},
        {R"("environment":"device","platformName":"iPhone OS","model":"iPad")", true, "iads shown"},
        {R"("environment":"device","platformName":"iPhone OS","model":"iPhone")", true, "iads"},
    };
    for (const auto& [device, hasAds, expected] : cases) {
        ScriptedPhone phone({.device = device});
        phone.platform().ads = std::make_unique<Billboard>();
        phone.state().showAds = hasAds;
        showAds(phone.app());
        // The cast holds because the plug-in was made as a Billboard a few steps above, on this
        // same phone.
        EXPECT_EQ(static_cast<Billboard&>(*phone.platform().ads).calls, expected) << device;
    }
}

}  // namespace
}  // namespace quibbix
