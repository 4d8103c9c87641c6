/*
 * Journeys through games of more than two players, and one practice round. A game goes from
 * invite() through answer() on the other phones to openGame(), after which the rounds are played
 * with the steps of match_steps.h. Nothing is pushed in these games, so a phone learns of the
 * others' moves by a refresh, and the order of refreshes and rounds in the tests matters.
 */
#include <gmock/gmock.h>

#include "tests/journeys/match_steps.h"
#include "tests/support/round_play.h"

namespace quibbix {
namespace {

using std::to_string;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

void invite(Player& player, std::initializer_list<const Player*> others) {
    choose(player, "Start new game");
    choose(player, "Multi player game");
    // The picks add up: each search and tap puts one more player on the same invitation before it
    // is started.
    for (const Player* other : others) {
        pick(player, *other);
    }
    choose(player, "Start");
    choose(player, "Invite");
    EXPECT_THAT(awaitAlert(player), HasSubstr("Match request is sent!"));
}

/// No push tells of an invitation, or of anything else in these games.
void answer(Player& player, TextKey choice) {
    refresh(player);
    choose(player, "Multiplayer game request from");
    choose(player, choice);
}

void openGame(Player& player) {
    // The row is looked for only after a refresh, since the acceptances of the others reach this
    // phone in no other way.
    refresh(player);
    choose(player, "Multiplayer game");
}

/// The width of that player's bar in the ranking chart, by place.
float chartBar(Player& player, int place) {
    const std::string image = "images/colorSlides/" + to_string(place) + ".png";
    auto bars = player->items();
    // Place 1 is drawn with images/colorSlides/1.png. The same image may be on the screen more
    // than once, so the topmost is the one measured.
    std::erase_if(bars, [&](const ScreenItem& item) { return item.name != image; });
    return std::ranges::min(bars, {}, [](const ScreenItem& item) { return item.box.y; }).box.width;
}

// The world comes first because the three players join it as the members are set up.
struct MultiPlayerJourney : testing::Test {
    World world;
    Player& alice = world.join("alice");
    Player& bob = world.join("bobby");
    Player& carol = world.join("carol");
};

TEST_F(MultiPlayerJourney, ThreePlayFiveRoundsInStep) {
    invite(alice, {&bob, &carol});
    EXPECT_TRUE(alice->sees("Waiting for 2 players"));
    answer(bob, "Accept");
    EXPECT_TRUE(bob->sees("Waiting for 1 players"));
    answer(carol, "Accept");
    // Bob saw the list before Carol had accepted, so everybody opens the game afresh.
    for (Player* player : {&alice, &bob, &carol}) {
        openGame(*player);
    }

    // Carol always scores, Bob does in the first round only, and Alice never.
    int carols = 0;
    int bobs = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const PlayedRound first = playNext(carol);
        // She has played and the others have not: the next round stays shut until all three are
        // through this one.
        EXPECT_FALSE(carol->sees("Play next round"));
        carols += first.score;

        refresh(bob);
        EXPECT_THAT(viewLayout(bob, round, 0.02F), IsEmpty()) << "he has not played it";
        const PlayedRound second = playNext(bob, round == 0 ? Effort::Scores : Effort::Passes);
        EXPECT_FALSE(bob->sees("Play next round"));
        bobs += second.score;
        // In the first round Carol and Bob lay words from the same letters and can be level. Her
        // dice are looked for at the left end only once she is ahead.
        if (carols > bobs) {
            EXPECT_EQ(viewLayout(bob, round, 0.02F), first.laid);
        }

        const PlayedRound third = playNext(alice, Effort::Passes);
        EXPECT_TRUE(first.letters == second.letters && first.letters == third.letters);
        EXPECT_TRUE(first.level && first.level == second.level && first.level == third.level);
        // Alice is the last to play each round, so the next one opens for her at once, except
        // after the fifth.
        EXPECT_EQ(alice->sees("Play next round"), round < 4);
        // One dash for each player and round still to come: 12 after the first round, 3 after the
        // fourth and 0 after the last.
        EXPECT_EQ(alice->count("-"), 3U * (4 - round));
        EXPECT_EQ(alice->valueOf("carol"), to_string(carols));
        EXPECT_EQ(alice->valueOf("bobby"), to_string(bobs));
        // Carol begins the next round, and her screen does not know yet that the others have
        // played.
        refresh(carol);
        if (round < 4) continue;
        // Carol is done before the others and is told to wait, while Alice's round ends the game.
        // News is checked for this last round only.
        EXPECT_THAT(first.news,
                    ElementsAre("Done: You have played all you rounds, wait for the others to see result!"));
        EXPECT_THAT(third.news, ElementsAre("Done: Game ended, visit history to see result!"));
    }

    for (Player* player : {&alice, &bob, &carol}) {
        choose(*player, "Back");
        // A finished game leaves the main menu and is found in the history from then on.
        EXPECT_FALSE(sees(*player, "Multiplayer game"));
        (*player)->choose("images/history.png");
        choose(*player, "Multiplayer game");
        EXPECT_EQ((*player)->valueOf("carol"), to_string(carols));
    }
    // Carol gains on Bob only in the four rounds he passes. The ranking and the bars below need
    // her strictly ahead, so a tie stops the test here.
    ASSERT_GT(carols, bobs) << "four racks without a word";
    // The better place stands higher up, and its bar is the longer one.
    EXPECT_LT(bob->item("carol").box.y, bob->item("bobby").box.y);
    EXPECT_GT(chartBar(bob, 1), chartBar(bob, 2));
    choose(bob, "Back");
    EXPECT_EQ(bob->scene(), scene::history);
}

TEST_F(MultiPlayerJourney, TheCreatorStartsWithTwoAcceptancesOutOfThree) {
    // Only this test needs a fourth player, so he joins here and not in the fixture.
    Player& david = world.join("david");
    invite(alice, {&bob, &carol, &david});
    answer(bob, "Accept");
    refresh(alice);
    alice->choose("Waiting for 2 players");
    // The buttons are read while the alert is still open, as takeAlert closes it.
    EXPECT_THAT(alice->alert()->buttons, ElementsAre("Cancel", "Abort"));
    // The X marks those who have accepted, so at this point Bob alone.
    EXPECT_THAT(alice->takeAlert(), HasSubstr("bobby[X], carol[ ], david[ ]"));

    answer(carol, "Accept");
    refresh(alice);
    // With two acceptances Alice may start without the third, and David's open invitation
    // disappears from his list.
    alice->choose("Multiplayer game (can be started)");
    choose(alice, "Start");
    refresh(david);
    EXPECT_FALSE(david->sees("alice") || david->sees("Multiplayer game"));

    for (Player* player : {&alice, &bob, &carol}) {
        openGame(*player);
        playNext(*player, Effort::Passes);
    }
    // Carol is the last of the three to pass, so the next round is open to her. David has no row
    // in the game.
    EXPECT_THAT(carol->texts(), IsSupersetOf({"alice", "bobby", "carol", "Play next round"}));
    EXPECT_FALSE(carol->sees("david"));
}

TEST_F(MultiPlayerJourney, AnInvitationEndsWhenItIsWithdrawnOrTooFewAreLeft) {
    // Each list is refreshed first, because nobody is told that an invitation has ended.
    const auto expectNothingLeft = [&] {
        for (Player* player : {&alice, &bob, &carol}) {
            refresh(*player);
            EXPECT_FALSE(sees(*player, "Ready to RUUUMBLE") || sees(*player, "Patience is a virtue")) << player->name();
        }
    };
    invite(alice, {&bob, &carol});
    answer(bob, "Accept");
    choose(alice, "Multiplayer game");
    choose(alice, "Abort");
    expectNothingLeft();

    // Carol's refusal leaves only Alice and Bob, which is too few, so the invitation ends for them
    // as well.
    invite(alice, {&bob, &carol});
    answer(carol, "Remove");
    expectNothingLeft();
}

TEST(PracticeJourney, ARoundFromTheNewGameScreenReturnsToIt) {
    World world;
    Player& alice = world.join("alice");
    choose(alice, "Start new game");
    choose(alice, "Practice");
    choose(alice, "PLAY");
    playRound(*alice);
    ASSERT_EQ(alice->scene(), scene::play);
    EXPECT_TRUE(alice->sees("Username / Mail"));

    choose(alice, "Back");
    alice->choose("images/stats.png");
    // The practice round must leave the statistics as they were, and this account has played
    // nothing else.
    EXPECT_EQ(alice->valueOf("Total rounds:"), "0");
}

}  // namespace
}  // namespace quibbix
