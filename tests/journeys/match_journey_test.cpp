/*
 * Plays matches between two phones against one World and compares what both sides show. The tests
 * use the steps of match_steps.h, which throw when a screen is not where it should be, and keep
 * the PlayedRound of each round played, so that scores, dice and news can be checked later against
 * the overview, the history and the other phone. Who plays first matters, because a player sees
 * the opponent's dice only after playing the same round.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/journeys/match_steps.h"

namespace quibbix {
namespace {

using std::to_string;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Shares of a round's bar for viewLayout, which taps at 0.1 + 0.8 * share of the screen width:
// 0.05 lands at 0.14 and 0.95 at 0.86, both near the ends of the bar.
constexpr float ownEnd = 0.05F;
constexpr float otherEnd = 0.95F;

void say(Player& player, std::string_view message) {
    player->fill("", message);
    choose(player, "Send");
}

// The members are set up in this order, so the world exists before the players join it. Both
// players start each test signed up.
struct MatchJourney : testing::Test {
    World world;
    Player& alice = world.join("alice");
    Player& bob = world.join("bobby");
};

TEST_F(MatchJourney, FromTheChallengeToTheRematch) {
    challenge(alice, bob);
    EXPECT_TRUE(alice->sees("Waiting for acceptation"));
    accept(bob, alice);
    ASSERT_EQ(bob->scene(), scene::matchOverview) << "an accepted match opens by itself";

    const PlayedRound hers1 = playNext(alice);
    EXPECT_TRUE(alice->sees("Waiting for opponent to play"));
    refresh(bob);
    // No viewer opens for him yet, which viewLayout gives as an empty list; the text checked next
    // is the reason he is told.
    EXPECT_THAT(viewLayout(bob, 0, otherEnd), IsEmpty());
    EXPECT_TRUE(bob->sees("Hidden until you have played the round"));
    const PlayedRound his1 = playNext(bob);
    waitFor(alice, "Play next round");
    EXPECT_EQ(viewLayout(bob, 0, otherEnd), hers1.laid);

    // Either player may be the one ahead.
    const PlayedRound his2 = playNext(bob, Effort::Passes);
    // Bob has gone first in this round, so the order of play is the reverse of round one.
    const PlayedRound hers2 = playNext(alice);
    waitFor(bob, "Play next round");
    EXPECT_EQ(viewLayout(alice, 1, ownEnd), hers2.laid);
    EXPECT_EQ(viewLayout(bob, 1, otherEnd), hers2.laid);
    // Bob passed this round, so there are no green dice to find at his end.
    EXPECT_THAT(viewLayout(alice, 1, otherEnd), IsEmpty());

    const PlayedRound hers3 = playNext(alice);
    const PlayedRound his3 = playNext(bob);
    // The ties hold references, so the rounds are compared without being copied.
    for (const auto& [hers, his] : {std::tie(hers1, his1), std::tie(hers2, his2), std::tie(hers3, his3)}) {
        EXPECT_EQ(hers.letters, his.letters);
        // Two empty levels would compare equal, so the first half makes sure that there is one.
        EXPECT_TRUE(hers.level && hers.level == his.level);
    }
    EXPECT_NE(hers1.letters, hers2.letters);

    const int hers = hers1.score + hers2.score + hers3.score;
    // His second round is left out because he passed it; the history below shows it as 0.
    const int his = his1.score + his3.score;
    // There are racks that make no word.
    const bool drawn = hers == his;
    // Alice finishes first and can only be told her own sum. Bob's last round ends the match, so
    // his news has the result at once, and hers comes by push.
    EXPECT_THAT(hers3.news, ElementsAre(HasSubstr(fmt::format("all your rounds: {} points!", hers))));
    EXPECT_THAT(his3.news,
                ElementsAre(fmt::format("Done: {}!\nYou: {}\nalice: {}",
                                        drawn ? "The game between you and alice was drawn" : "You lost against alice",
                                        his, hers)));
    EXPECT_THAT(awaitAlert(alice), HasSubstr(drawn ? "bobby was drawn" : "You won against bobby"));

    choose(alice, "Back");
    ASSERT_EQ(alice->scene(), scene::history);
    EXPECT_TRUE(alice->sees(drawn ? "images/even.png" : "images/happy.png"));
    alice->choose(fmt::format("{} - {}", hers, his));
    // Hers and his for each of the three rounds, then the two sums: eight figures. With rounds of
    // 10, 12 and 9 against 10 and 9 the row ends in 31 and 19.
    EXPECT_THAT(figuresOn(alice),
                ElementsAre(to_string(hers1.score), to_string(his1.score), to_string(hers2.score), "0",
                            to_string(hers3.score), to_string(his3.score), to_string(hers), to_string(his)));
    choose(bob, "Back");
    EXPECT_TRUE(bob->sees(drawn ? "images/even.png" : "images/sad.png"));
    choose(bob, "Back");
    EXPECT_FALSE(bob->sees("alice"));

    choose(alice, "Rematch");
    // The rematch already knows the opponent, so the search that challenge() does is skipped and
    // only the dialog is filled in.
    sendChallenge(alice, bob);
    accept(bob, alice);
    // Six rounds not yet played and two sums that start from 0.
    EXPECT_THAT(figuresOn(alice), ElementsAre("?", "?", "?", "?", "?", "?", "0", "0"));
    EXPECT_TRUE(alice->sees("Play next round"));
}

TEST_F(MatchJourney, AChatReachesTheOtherPlayerAndCountsAsUnread) {
    startMatch(alice, bob);
    alice->choose("images/mail.png");
    say(alice, "Good luck & \"have fun\" = 100%");
    say(alice, "Hej då");
    choose(alice, "Back");

    refresh(bob);
    // One for each message that Alice has sent and Bob has not opened.
    EXPECT_TRUE(bob->sees("2"));
    bob->choose("images/mail.png");
    EXPECT_THAT(bob->texts(), IsSupersetOf({"Chat with : alice", "Good luck & \"have fun\" = 100%", "Hej då"}));
    // y grows downwards, so the older message stands above the newer one.
    EXPECT_LT(bob->item("Good luck & \"have fun\" = 100%").box.y, bob->item("Hej då").box.y);
    alice->choose("images/mail.png");
    say(bob, "Thanks");
    EXPECT_EQ(bob->count("images/receive.png"), 2U);
    EXPECT_EQ(bob->count("images/send.png"), 1U);
    // Her chat was opened before Bob wrote, so it has to be updated to show his answer.
    choose(alice, "Update");
    EXPECT_TRUE(alice->sees("Thanks"));

    choose(bob, "Back");
    refresh(bob);
    EXPECT_FALSE(bob->sees("2"));
}

TEST_F(MatchJourney, ARequestCanBeDeclinedOrWithdrawnButNotSentTwice) {
    challenge(alice, bob);
    // The steps are spelled out here because challenge() waits for a push on the other phone,
    // while this request must end in an error on her own.
    choose(alice, "Start new game");
    pick(alice, bob);
    choose(alice, "Start game");
    choose(alice, "Confirm");
    EXPECT_EQ(alice->takeAlert(), "Error: Match request to this opponent is already pending!");
    choose(alice, "Back");

    choose(bob, "Game request from");
    choose(bob, "Remove");
    EXPECT_FALSE(bob->sees("alice"));
    refresh(alice);
    EXPECT_FALSE(alice->sees("bobby"));

    challenge(alice, bob);
    choose(alice, "Waiting for acceptation");
    choose(alice, "Abort");
    EXPECT_FALSE(alice->sees("bobby"));
    // His list is out of date.
    choose(bob, "Game request from");
    choose(bob, "Accept");
    // Accepting a request that is gone opens no match, and the refresh then clears the stale row.
    EXPECT_EQ(bob->scene(), scene::mainMenu);
    refresh(bob);
    EXPECT_FALSE(bob->sees("alice"));
}

TEST_F(MatchJourney, ASurrenderedGameCanBePlayedOnAndRemoved) {
    startMatch(alice, bob);
    playNext(alice);
    choose(alice, "Back");
    bob->choose("images/cross.png");
    choose(bob, "Confirm");
    EXPECT_EQ(awaitAlert(alice), "Game result: You won against bobby. Opponent has surrendered");
    EXPECT_FALSE(bob->sees("alice"));
    bob->choose("images/history.png");
    EXPECT_THAT(bob->texts(), Contains("alice"));
    EXPECT_TRUE(bob->sees("images/sad.png"));

    choose(alice, "Opponent has surrendered");
    choose(alice, "Play");
    EXPECT_FALSE(alice->sees("images/cross.png"));
    // She was told of the win when Bob gave up, so playing on brings no second result. Goals would
    // not show here, as readNews drops them.
    EXPECT_THAT(playNext(alice).news, IsEmpty());
    EXPECT_TRUE(alice->sees("Play next round"));
    choose(alice, "Back");

    choose(alice, "Opponent has surrendered");
    choose(alice, "Remove");
    EXPECT_FALSE(alice->sees("bobby"));
    alice->choose("images/history.png");
    EXPECT_TRUE(alice->sees("images/happy.png"));
}

TEST_F(MatchJourney, InSwedishWithTheSwedishList) {
    // The steps translate their English keys for each phone, so the same calls work on her Swedish
    // screens.
    Player& ingrid = world.join("ingrid", "sv");
    // With special off the rounds have no level, which is checked below for both players.
    startMatch(ingrid, alice, {.special = false, .wordList = "Swedish"});
    Totals totals;
    for (int round = 0; round < 3; ++round) {
        waitFor(ingrid, "Play next round");
        const PlayedRound swedish = playNext(ingrid);
        const PlayedRound english = playNext(alice);
        // The word list belongs to the match and not to the phone, so Alice plays with it too.
        EXPECT_EQ(alice->state().currentWordList, WordList::SaolNonStrict);
        EXPECT_EQ(swedish.letters, english.letters);
        EXPECT_FALSE(swedish.level || english.level);
        EXPECT_EQ(viewLayout(alice, round, otherEnd), swedish.laid);
        totals.first += swedish.score;
        totals.second += english.score;
    }
    // Both lay words from the same letters with the same list. The alert and the history row below
    // rely on this draw, so the test stops here without it.
    ASSERT_EQ(totals.first, totals.second) << "the same words count the same on both phones";
    // The part shared by the Swedish words for a drawn game.
    EXPECT_THAT(awaitAlert(ingrid), HasSubstr("oavgjor"));
    // The plain key must not be on the screen, yet the next step finds the button by its
    // translation.
    EXPECT_THAT(ingrid->texts(), Not(Contains("Back")));
    choose(ingrid, "Back");
    EXPECT_TRUE(ingrid->sees(fmt::format("{0} - {0}", totals.first)));
}

}  // namespace
}  // namespace quibbix
