/*
 * Covers inviting several players to one match, from picking them in the lists to the server's
 * verdict. The fixture enters multi mode and picks carol and then bob, so the tests begin with two
 * picks in that order. Start opens a dialog with the picks and the terms, and Invite there sends
 * them. The picks outlive a change of list and a refused or failed request, and are cleared by
 * success or by leaving multi mode.
 */
#include "tests/matches/new_game/new_game_fixture.h"

namespace quibbix::matches {
namespace {

constexpr const char* endpoint = "multi_request_match.php";
constexpr std::string_view pickMark = "images/selectedButton.png";

struct Invitation : NewGameFixture {
    Invitation() {
        choose("Multi player game");
        choose("Friends");
        choose("carol");
        choose("bob");
    }

    void invite() {
        choose("Start");
        choose("Invite");
    }
};

TEST_F(Invitation, UpToFivePicksFromAnyListAreSentInTheirOrder) {
    choose("Earlier opponents");
    // Of the two picks only bob is in this list; carol stays picked without being shown.
    EXPECT_EQ(count(pickMark), 1U);
    // Fay, erin and dave fill the five places, so the tap on gus changes nothing.
    for (const char* name : {"fay", "erin", "dave", "gus"}) {
        choose(name);
    }
    EXPECT_TRUE(sees("Multi player game 5/5"));
    // Taking erin out frees a place and gus goes to the end, which gives 3, 2, 6, 4, 7. The commas
    // travel as %2C.
    choose("erin");
    choose("gus");
    invite();
    EXPECT_EQ(net.last(endpoint).body,
              "playerId=1&opponentArray=3%2C2%2C6%2C4%2C7&personalSecret=s3cret&specialMode=1&wordListName=sowpods");

    answer(endpoint, "succed");
    EXPECT_TRUE(sees("Match request is sent!") && sees("Multi player game 0/5"));
    EXPECT_FALSE(sees(pickMark));
}

TEST_F(Invitation, TheTermsAreSentAndForgotten) {
    choose("Start");
    choose("Swedish");
    // The copy keeps the items alive while the iterator returned by find points into them.
    const auto shown = items();
    tap(std::ranges::find(shown, ScreenItem::Kind::Switch, &ScreenItem::kind)->box.centre());
    choose("Invite");
    EXPECT_TRUE(net.last(endpoint).body.ends_with("specialMode=0&wordListName=saolNonStrict"));
    // The first request is still unanswered, so it is reopening the dialog that restores the
    // default terms, not a success.
    invite();
    EXPECT_TRUE(net.last(endpoint).body.ends_with("specialMode=1&wordListName=sowpods"));
}

TEST_F(Invitation, ACrossStrikesAPlayerOffAndOneIsTooFew) {
    choose("Start");
    const Point firstSlot = item("carol").box.point(anchor::left);
    // The crosses share a column, so the x of one of them with the y of carol's slot hits hers.
    tap(Point{item("images/cross_black.png").box.centre().x, firstSlot.y});
    EXPECT_EQ(item("bob").box.point(anchor::left), firstSlot);
    // Five slots less bob's leave four.
    EXPECT_EQ(count("Empty"), 4U);

    choose("Invite");
    EXPECT_TRUE(sees("Chose at least 2 opponents") && sees("Multi player game 1/5"));
    EXPECT_EQ(count(pickMark), 1U);
    EXPECT_TRUE(net.sent(endpoint).empty());
}

TEST_F(Invitation, ThePicksStayAfterARefusalOrAFailure) {
    // The first reply contains the second, so the longer one must be recognised before the general
    // message is chosen.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"AlreadyInvited Duplicate", 200, "Error: Match request to this opponent is already pending!"},
        {"AlreadyInvited", 200, "Error: You have already invited one or more of the opponents to a match!"},
        {"<html>", 500, "Error: An unexpected error occured!"},
    };
    for (const auto& [reply, status, message] : cases) {
        invite();
        answer(endpoint, reply, status);
        EXPECT_EQ(takeAlert(), message);
    }
    net.fail(endpoint);
    invite();
    // A lost connection raises no alert of its own here, unlike a reply that cannot be understood.
    EXPECT_EQ(takeAlert(), "");
    EXPECT_EQ(count(pickMark), 2U);
}

TEST_F(Invitation, ANewcomerIsTakenToTheMainMenu) {
    state().isNoob = true;
    invite();
    answer(endpoint, "succed");
    EXPECT_TRUE(takeAlert().starts_with("Succeeded"));
    EXPECT_EQ(scene(), scene::mainMenu);
}

TEST_F(Invitation, TheBackKeyClosesTheDialogFirstAndTheOutcomeIsToldOnAnyScreen) {
    invite();
    choose("Start");
    back();
    settle();
    EXPECT_TRUE(sees("Username / Mail"));
    back();
    settle();
    EXPECT_EQ(scene(), scene::mainMenu);
    answer(endpoint, "succed");
    EXPECT_TRUE(sees("Match request is sent!"));
    // Opening the dialog again and closing it with the back key sent nothing, so the first request
    // is still the sole one.
    EXPECT_EQ(net.sent(endpoint).size(), 1U);
}

TEST_F(Invitation, TheCounterEndsMultiModeAndSomeAccountsHaveNone) {
    choose("Multi player game 2/5");
    EXPECT_FALSE(sees(pickMark) || sees("Start"));
    choose("bob");
    EXPECT_TRUE(takeAlert().starts_with("Start game"));

    enter(scene::startscreen);
    // Changed while the play scene is left, so that the next entry builds the screen without the
    // button.
    state().showMulti = false;
    enter(scene::play);
    EXPECT_FALSE(sees("Multi player game"));
}

}  // namespace
}  // namespace quibbix::matches
