/*
 * Runs a phone's push and social plugins against a local web server and checks what they report. A
 * deployment file in the installation gives the phone the server's address. Tokens, notifications
 * and social events all end as strings in one list, so a test checks content and order together.
 * Launching again replaces the phone but keeps the installation and the server, which shows what
 * survives a restart.
 */
#include <atomic>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/platform/bare_phone.h"
#include "tests/platform/local_server.h"

namespace quibbix {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;

struct StandIns : testing::Test, PushListener {
    // Handlers use this and the flag below on the server's threads while the test uses them on its
    // own, hence the atomics.
    std::atomic<int> polls = 0;
    std::atomic<bool> tokenIsGood = true;
    LocalServer server;
    Installation installed;
    std::unique_ptr<BarePhone> phone;
    std::vector<std::string> heard;

    StandIns() {
        server.Get("/push/poll", [this](const Request& request, Response& response) {
            // Only the second poll succeeds. The body goes out with the failures too, so a phone
            // that read it regardless of status would report pushes too often. Its message echoes
            // the token, which shows that the phone polls with the one it registered.
            response.status = ++polls == 2 ? 200 : 503;
            response.body =
                R"([{"action": "a", "message": ")" + request.get_param_value("token") + R"("}, {"action": "b"}])";
        });
        server.Get("/social/identities", [](const Request&, Response& response) {
            response.body = R"([{"id": "1", "name": "Ann"}, {"id": "2", "name": "Bo"}])";
        });
        server.Post("/social/login", [](const Request& request, Response& response) {
            response.body = R"({"access_token": "token)" + request.get_param_value("id") + "\"}";
        });
        server.Get("/social/graph/me", [this](const Request& request, Response& response) {
            response.status = tokenIsGood ? 200 : 401;
            // Echoes the token, so that a good reply tells which session made the request.
            response.body = request.get_param_value("access_token");
        });
        server.Post("/social/dialog/feed",
                    [](const Request& request, Response& response) { response.body = request.body; });
        server.start();
        launch(server.url());
    }

    void launch(const std::string& service) {
        // Written before the phone is made, so that the new phone finds it. Doubled braces are
        // plain braces to fmt, and {0} puts the same address in both places.
        installed.put("resources/deployment.json",
                      fmt::format(R"({{"pushService": "{0}", "socialService": "{0}"}})", service));
        phone = std::make_unique<BarePhone>(installed);
    }

    void onRegistered(const std::string& token) override { heard.push_back(token); }
    void onNotification(const PushPayload& payload, bool) override {
        heard.push_back(payload.action + payload.message);
    }

    // Hands over replies until no request is under way. A successful poll is followed at once by
    // another, so the loop runs on until one fails: the second call in the push test covers polls
    // 2 and 3.
    void awaitPolls() {
        while (phone->platform.http.activity() != Http::Activity::Idle) {
            phone->platform.deliverReplies();
        }
    }

    SocialPlugin& social() { return *phone->platform.social; }

    void login() {
        const auto note = [this](const SocialEvent& event) {
            // Indexed by the event's phase, so the order here must match the order of that enum.
            // The token is added to each of them.
            const char* const phases[] = {"login ", "failed", "cancelled", "logout"};
            if (event.type == SocialEvent::Type::Session)
                return heard.push_back(phases[static_cast<int>(event.phase)] + event.token);
            heard.push_back((event.type == SocialEvent::Type::Dialog ? "dialog " : "reply ") +
                            (event.isError ? "error" : event.response));
        };
        const std::size_t before = heard.size();
        social().login("app", note, {});
        // The answer must not come from within login() itself; it arrives during the pass below.
        EXPECT_EQ(heard.size(), before);
        phone->pass();
    }

    void choose(const std::string& button) {
        // Looks in the alert layer alone, so the same word elsewhere on the screen is not taken
        // for the button. The items stay in a local because found points into them.
        const auto items = phone->platform.stage.items(phone->platform.stage.layer(Layer::Alerts));
        const auto found = std::ranges::find(items, button, &ScreenItem::name);
        // Leaves this helper before the end iterator is used, though the calling test goes on.
        ASSERT_NE(found, items.end()) << button;
        phone->tap(found->box.centre());
        phone->pass();
    }
};

TEST_F(StandIns, PushRegistersLaterAndListensAgainAfterAFailure) {
    phone->platform.listenForPushes(*this);
    EXPECT_TRUE(heard.empty());
    phone->pass();
    awaitPolls();
    EXPECT_EQ(polls, 1);
    // Lets the pause after the failed first poll run out. Poll 2 then brings both pushes and poll
    // 3 fails, which makes three.
    phone->pass(5s);
    awaitPolls();
    EXPECT_EQ(polls, 3);

    // A new phone on the same installation must register with the same token, so the list ends as
    // it began.
    launch(server.url());
    phone->platform.listenForPushes(*this);
    phone->pass();
    const std::string token = heard.at(0);
    EXPECT_THAT(heard, ElementsAre(token, "a" + token, "b", token));
}

TEST_F(StandIns, WithoutAServiceNothingRegistersAndLoginFails) {
    launch("");
    // Pushes are asked for on the first phone alone. Had it registered, a token would stand among
    // the two failures.
    phone->platform.listenForPushes(*this);
    login();
    launch("http://127.0.0.1:1");
    login();
    EXPECT_THAT(heard, ElementsAre("failed", "failed"));
}

TEST_F(StandIns, ASocialSessionLastsUntilItIsRefusedOrEnded) {
    login();
    choose("Bo");
    // The second login needs no choice, as the session outlives the restart. A refused request
    // (401) or a logout ends it, and the login after that asks who it is again.
    launch(server.url());
    login();
    for (const bool good : {true, false}) {
        tokenIsGood = good;
        social().request("me");
        phone->pass();
    }
    login();
    choose("Ann");
    social().logout();
    login();
    choose("Cancel");
    EXPECT_THAT(heard, ElementsAre("login token2", "login token2", "reply token2", "reply error", "login token1",
                                   "logout", "cancelled"));
}

TEST_F(StandIns, APostDialogHidesTheTokenAndAlwaysReportsItsEnd) {
    login();
    choose("Ann");
    for (const char* button : {"Cancel", "Post"}) {
        social().showDialog("feed", {{"name", "Bingo"}, {"access_token", "token1"}});
        // The name is shown to the player and the token is not, yet the posted body echoed by the
        // server holds both. Cancelling also reports, with nothing after "dialog ".
        EXPECT_THAT(phone->platform.alerts.top()->message,
                    testing::AllOf(testing::HasSubstr("Bingo"), testing::Not(testing::HasSubstr("token1"))));
        choose(button);
    }
    EXPECT_THAT(heard, ElementsAre("login token1", "dialog ", "dialog name=Bingo&access_token=token1"));
}

}  // namespace
}  // namespace quibbix
