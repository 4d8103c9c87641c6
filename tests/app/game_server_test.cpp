/*
 * Exercises how requests are framed and what the player sees while one runs, fails or is given up.
 * The fixture shares a phone, its server and a list of the replies heard. A test posts, then lets
 * the scripted network reply or fail, or cancels the request, and a wait of 0ms delivers the
 * outcome. The last test covers toasts and badges instead.
 */
#include <gmock/gmock.h>

#include "tests/support/phone.h"

namespace quibbix {
namespace {

using testing::StartsWith;

struct RequestFrame : testing::Test {
    ReplyHandler note() {
        return [this](const Reply& reply) { heard.push_back(reply.text); };
    }

    ScriptedPhone phone;
    GameServer& server = phone.app().server;
    std::vector<std::string> heard;
};

TEST_F(RequestFrame, KeepsTheOrderOfFieldsAndEscapesTheirValues) {
    phone.signIn();
    server.post("a.php", server.signedForm({{"text", "x&y=+% å"}, {"count", 3}}), note());
    server.get("b.php", {{"gameId", "5"}, {"version", version}}, note());
    EXPECT_EQ(phone.net.last("a.php").body, "userId=1&personalSecret=s3cret&text=x%26y%3D%2B%25+%C3%A5&count=3");
    EXPECT_EQ(phone.net.last("b.php").url, server.address() + "/b.php?gameId=5&version=7");

    // The status 500 does not keep the text from the handler.
    phone.net.reply("a.php", "succed", 500);
    phone.wait(0ms);
    EXPECT_THAT(heard, testing::ElementsAre("succed"));
}

TEST_F(RequestFrame, AFailureAlertsUnlessQuietAbandonedOrJustAfterAResume) {
    phone.net.fail("a.php");
    int failures = 0;
    const auto alertsAfter = [&](ReplyHandler handler, bool quiet) {
        server.post("a.php", {}, std::move(handler), {.quiet = quiet, .onFailure = [&] { ++failures; }});
        phone.wait(0ms);
        return phone.takeAlert();
    };
    EXPECT_THAT(alertsAfter(note(), false), StartsWith("Connection problem: Failed to connect to server.\n"));
    EXPECT_EQ(alertsAfter(note(), true), "");
    // Quiet holds back the alert but not onFailure, so both requests are counted.
    EXPECT_EQ(failures, 2);

    // The handler is tied to a node that is removed before the request is even posted. Its failure
    // then gives no alert and no onFailure, and the count stays at 2.
    Node& gone = phone.platform().stage.layer(Layer::Scenes).add();
    const ReplyHandler orphan = gone.whileAlive([](const Reply&) {});
    gone.remove();
    EXPECT_EQ(alertsAfter(orphan, false), "");
    EXPECT_EQ(failures, 2);

    phone.system(SystemEvent::Resume);
    // At 6990ms after the resume a failure is still silent; 10ms more makes 7000ms, and the alert
    // is back.
    phone.wait(6990ms);
    EXPECT_EQ(alertsAfter(note(), false), "");
    phone.wait(10ms);
    EXPECT_NE(alertsAfter(note(), false), "");
    EXPECT_TRUE(heard.empty());
}

TEST_F(RequestFrame, TheCrossTheBackKeyAndASuspendCancelTrackedRequestsOnly) {
    const std::vector<Action> ways{[this] { phone.tap("images/cross.png"); }, [this] { phone.back(); },
                                   [this] { phone.system(SystemEvent::Suspend); }};
    for (const Action& cancel : ways) {
        phone.enter(scene::loginUser);
        server.post("loose.php", {}, note());
        server.post("tracked.php", {}, note(), {.waiting = Waiting::FullSpinner, .tracked = true});
        phone.choose("Back");
        EXPECT_EQ(phone.scene(), scene::loginUser) << "the spinner blocks the screen";

        cancel();
        EXPECT_FALSE(phone.sees("images/spinner.png"));
        EXPECT_EQ(phone.net.open("tracked.php"), 0U);
        EXPECT_EQ(phone.net.open("loose.php"), 1U);
        // Only the second way, the back key, also leads on to the start screen. The ways are told
        // apart by address, so the loop has to take them by reference.
        EXPECT_EQ(phone.scene() == scene::startscreen, &cancel == &ways[1]) << "the screen gets the back key too";
        // Ends the loose request too, or the next way would count two of them open.
        phone.net.abandonAll();
    }
}

TEST_F(RequestFrame, AReplyThatNobodyWaitsForEndsItsOwnSpinnerButNotALaterOne) {
    Node& gone = phone.platform().stage.layer(Layer::Scenes).add();
    const ReplyHandler orphan = gone.whileAlive([](const Reply&) {});
    gone.remove();
    const auto spinsAfter = [&](const Action& meanwhile) {
        server.post("a.php", {}, orphan, {.waiting = Waiting::CornerSpinner});
        meanwhile();
        phone.net.reply("a.php", "");
        phone.wait(0ms);
        return phone.sees("images/spinner.png");
    };
    EXPECT_FALSE(spinsAfter([] {}));
    // A spinner loaded while the request runs is not the request's own, so the reply must leave it
    // turning.
    EXPECT_TRUE(spinsAfter([this] { phone.app().util.loadCornerSpinner(); }));
}

TEST(Feedback, AnEarlierToastsTimeHidesALaterOneAndABadgeTellsItsTier) {
    ScriptedPhone phone;
    Feedback& util = phone.app().util;
    util.showPopText("first", 1000ms);
    phone.wait(500ms);
    util.showPopText("second", 5000ms);
    EXPECT_FALSE(phone.sees("first"));
    EXPECT_TRUE(phone.sees("second"));
    // 500ms and 500ms make up the first toast's 1000ms, and its end takes the second away although
    // that one was given 5000ms.
    phone.wait(500ms);
    EXPECT_FALSE(phone.sees("second"));

    // The scores lie on the borders: 1700 is still Bronze and 1701 Silver, 2100 is still Gold and
    // 2101 Platinum. No score at all counts as Bronze.
    const std::pair<std::optional<double>, std::string> tiers[] = {{std::nullopt, "Bronze"}, {1700, "Bronze"},
                                                                   {1701, "Silver"},         {1900, "Silver"},
                                                                   {2100, "Gold"},           {2101, "Platinum"}};
    for (const auto& [score, tier] : tiers) {
        util.getBadge(phone.platform().stage.layer(Layer::Scenes), {0, 0, 30, 30}, score);
        phone.tap("images/" + lowerAscii(tier) + ".png");
        EXPECT_TRUE(phone.sees(tier)) << tier;
    }
}

}  // namespace
}  // namespace quibbix
