/*
 * Plays through the two-player match overview against a scripted server, from loading the scores
 * to starting a round, handing it in and ending the match. The replies to get_rounds.php decide
 * which buttons are offered; start_round.php must agree before the game scene opens, and the
 * finished round comes back as a scene parameter and goes out through update_round.php. Several
 * tests hold replies back, reorder or spoil them, because the screen must not offer a played round
 * again or lose one that is not yet confirmed.
 */
#include <gmock/gmock.h>

#include "tests/matches/overview/overview_phone.h"

namespace quibbix::matches {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* play = "Play next round";
constexpr const char* waiting = "Waiting for opponent to play";
constexpr const char* surrender = "images/cross.png";
constexpr const char* envelope = "images/mail.png";

struct TwoPlayerOverview : testing::Test, OverviewPhone {
    // The result follows the order of this list, not the position on the screen, so expected
    // values must be written in the same order.
    std::vector<std::string> offers() const {
        std::vector<std::string> shown{play, "Rematch", waiting, surrender};
        std::erase_if(shown, [this](const std::string& name) { return !sees(name); });
        return shown;
    }

    // The pull has to come first, since the reply answers the request it sends.
    void reloadWith(const Json& rounds) {
        pullDown();
        reply("get_rounds.php", toJsonText(rounds));
    }

    // Doubled braces come out as single ones, so the verdict succeed is sent as
    // {"Body":"succeed"}.
    void start(std::string_view verdict) {
        choose(play);
        reply("start_round.php", fmt::format(R"({{"Body":"{}"}})", verdict));
    }

    // roundNum counts from 1 here, while the server's Round counts from 0: round 1 is confirmed as
    // "0".
    void comeBack(int roundNum) {
        enter(scene::matchOverview, SceneParams(round::FinishedRound{.score = 9, .roundNum = roundNum, .gameId = "7"}));
        settle();
    }
};

TEST_F(TwoPlayerOverview, OffersTheNextRoundOfEitherSideAndLetsNobodyRunAhead) {
    struct Case {
        Scores own;
        Scores other;
        const char* roundOnWire;
    };
    for (const bool invited : {false, true}) {
        OverviewParams params = swedishGame();
        // As the invited side the viewer's scores are in the other column, so the ids and the
        // rounds are swapped together. The friend is player 2 either way.
        if (invited) std::swap(params.gameRow.PlayerId, params.gameRow.OpponentId);
        // The round on the wire is the number of rounds the viewer has played: one score gives
        // "1". It is null where no round may start, being a round ahead or having played all
        // three.
        for (const Case& c : {Case{{}, {}, "0"}, Case{{5}, {}, nullptr}, Case{{5}, {6, 7}, "1"},
                              Case{{5, 5}, {6, 7}, "2"}, Case{{5, 5, 5}, {6, 7, 8}, nullptr}}) {
            openMatch(invited ? matchRounds(c.other, c.own) : matchRounds(c.own, c.other), params);
            EXPECT_EQ(state().currentFriendId, "2");
            if (!c.roundOnWire) {
                EXPECT_THAT(offers(), ElementsAre(waiting));
                continue;
            }
            EXPECT_THAT(offers(), ElementsAre(play, surrender));
            choose(play);
            EXPECT_EQ(net.last("start_round.php").body,
                      fmt::format("userId=1&personalSecret=s3cret&gameId=7&roundNum={}&isOpponent={:d}", c.roundOnWire,
                                  invited));
        }
    }
}

TEST_F(TwoPlayerOverview, AnOvertakenReplyDoesNotOfferAPlayedRoundAgain) {
    openMatch(matchRounds({}, {}));
    comeBack(1);
    reply("update_round.php", R"({"Body":"succeed","GameId":"7","UserId":"1","Round":"0"})");
    // Two score requests are open now. The newer one is answered first with the 9, then the older
    // one without it; if the older reply won, round 1 would be on offer again.
    net.reverseOrder();
    reply("get_rounds.php", toJsonText(matchRounds({9}, {})));
    reply("get_rounds.php", toJsonText(matchRounds({}, {})));
    EXPECT_THAT(offers(), ElementsAre(waiting));
}

TEST_F(TwoPlayerOverview, ARoundWhoseOverviewHasGoneIsHandedInAndLeadsToTheMainMenu) {
    // No match was opened before, so there is no overview to return to, but the score must still
    // reach the server.
    comeBack(1);
    EXPECT_EQ(net.last("update_round.php").field("points"), "9");
    EXPECT_EQ(scene(), scene::mainMenu);
}

TEST_F(TwoPlayerOverview, ShowsScoresAndOnlyTheLayoutsThatThePlayerHasEarned) {
    openMatch(matchRounds({0}, {30, 12}));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"alice", "bob", "0", "42", "30", "12", "Swedish"}));
    // Three rounds for two players make six places, and three of them have a score.
    EXPECT_EQ(count("?"), 3U);

    // Set to a different list on purpose: the Swedish tiles below must come from the match and not
    // from this shared state.
    state().currentWordList = WordList::Sowpods;
    // The bar is divided anew for each round. At 0 against 30 the change of side lies between 0.18
    // and 0.22, in the half-played round 2 between 0.45 and 0.55.
    EXPECT_EQ(layoutAt(onBar(1, 0.18F)), "tilesSwe/p");
    EXPECT_EQ(layoutAt(onBar(1, 0.22F)), "tilesSwe/o");
    EXPECT_EQ(layoutAt(onBar(2, 0.45F)), "");
    // The viewer's own unplayed side stays silent; the notice belongs to the opponent's side,
    // where a layout exists.
    EXPECT_FALSE(sees("Hidden until you have played the round"));
    EXPECT_EQ(layoutAt(onBar(2, 0.55F)), "");
    EXPECT_TRUE(sees("Hidden until you have played the round"));
    EXPECT_EQ(scene(), scene::matchOverview);
}

TEST_F(TwoPlayerOverview, EachRoundStartsFromItsOwnRecordAndTheMatchsWordList) {
    Json first = matchRounds({}, {});
    first[0].update({{"SpecialLevel", "3"}, {"ServerLevel", boardOf(Premium::DW)}});
    openMatch(first);
    // Both are wrong for this match, so that starting the round has to replace them.
    state().currentWordList = WordList::Sowpods;
    state().isMultiplayer = true;
    start("succeed");
    EXPECT_THAT(roundEntered().dices, ElementsAre("a", "b", "å"));
    // value_or lets a missing grid fail the comparison instead of ending the test with an
    // exception.
    EXPECT_EQ(roundEntered().serverLevel.value_or(LevelGrid{})[24][24], Premium::DW);
    EXPECT_EQ(state().specialLevel, 3);
    EXPECT_EQ(state().currentWordList, WordList::SaolNonStrict);
    EXPECT_FALSE(state().isMultiplayer);

    comeBack(1);
    EXPECT_FALSE(app().scenes.loaded<Scene>(scene::game));
    EXPECT_EQ(net.open("update_round.php"), 2U);
    reply("get_rounds.php", toJsonText(matchRounds({9}, {4})));
    choose(play);
    // Round 1 is still unconfirmed, although the reloaded scores already contain it.
    EXPECT_EQ(net.open("update_round.php"), 3U) << "a waiting round is sent in place of a start";
    EXPECT_EQ(net.open("start_round.php"), 0U);

    reply("update_round.php", R"({"Body":"succeed","GameId":"7","UserId":"1","Round":"0"})");
    reply("get_rounds.php", toJsonText(matchRounds({9}, {4})));
    // Duplicate after succeed still opens the round. Dice, grid and special level are empty then,
    // which shows that nothing is left over from round 1.
    start("succeed, Duplicate");
    EXPECT_EQ(roundEntered().roundNum, 2);
    EXPECT_THAT(roundEntered().dices, IsEmpty());
    EXPECT_FALSE(roundEntered().serverLevel);
    EXPECT_FALSE(state().specialLevel);
}

TEST_F(TwoPlayerOverview, AStartThatComesToNothingWaitsForTheNextReload) {
    OverviewParams params = swedishGame();
    // Without shared letters the dice in the record are ignored: the same rounds gave a, b and å
    // in the test above.
    params.gameRow.SameLetters = false;
    const Json fresh = matchRounds({}, {});
    openMatch(fresh, params);
    choose(play);
    EXPECT_FALSE(sees("Swedish"));
    reloadWith(fresh);
    choose(play);
    // Containing the word succeed is not enough; the reply has to be readable JSON. Afterwards
    // play sends nothing until the scores are reloaded.
    reply("start_round.php", "<html>succeed");
    choose(play);
    EXPECT_EQ(net.sent("start_round.php").size(), 1U);

    reloadWith(fresh);
    choose(play);
    net.drop("start_round.php");
    settle();
    EXPECT_THAT(takeAlert(), StartsWith("Connection problem"));
    EXPECT_TRUE(sees("Swedish"));

    reloadWith(fresh);
    // A denial outweighs the succeed before it. The screen then asks for the scores by itself, so
    // the next reply needs no pull.
    start("succeed, denied");
    EXPECT_EQ(scene(), scene::matchOverview);
    reply("get_rounds.php", toJsonText(fresh));
    start("succeed");
    EXPECT_THAT(roundEntered().dices, IsEmpty());
}

TEST_F(TwoPlayerOverview, ALateStartReplyDoesNotPullThePlayerBackIn) {
    openMatch(matchRounds({}, {}));
    choose(play);
    tap("Back");
    reply("start_round.php", R"({"Body":"succeed"})");
    EXPECT_EQ(scene(), scene::mainMenu);
}

TEST_F(TwoPlayerOverview, AFinishedMatchOffersARematchAndLeadsToTheHistory) {
    const Json finished = matchRounds({1, 2, 3}, {4, 5, 6});
    OverviewParams givenUp = swedishGame();
    givenUp.otherSurrendered = true;
    openMatch(matchRounds({}, {}), givenUp);
    // Once the opponent has given up, the rounds can still be played but surrendering is no longer
    // offered.
    EXPECT_THAT(offers(), ElementsAre(play));
    reloadWith(finished);
    EXPECT_THAT(offers(), ElementsAre(waiting));

    // Opened with three rounds against two, the match turns into a rematch when the opponent's
    // last score arrives; the finished scores above left the waiting text.
    openMatch(matchRounds({1, 2, 3}, {4, 5}));
    reloadWith(finished);
    EXPECT_THAT(offers(), ElementsAre("Rematch"));
    // A finished match has nothing left to fetch, so the pull sends no request.
    pullDown();
    EXPECT_EQ(net.open("get_rounds.php"), 0U);

    choose("Rematch");
    choose(envelope);
    EXPECT_FALSE(state().isShowingAlert) << "the opponent's record has not come";
    EXPECT_EQ(overlay(), "");
    meetBob();
    choose("Rematch");
    EXPECT_TRUE(sees("Request match with bob"));
    back();
    settle();
    EXPECT_EQ(scene(), scene::matchOverview);
    back();
    settle();
    EXPECT_EQ(scene(), scene::history);
}

TEST_F(TwoPlayerOverview, AResultPushEndsThePlayAndADeletedAccountEndsEverything) {
    openMatch(matchRounds({}, {}));
    push({"gameResultSurrendered", "bob"});
    // The push has already asked for the scores, so the reply below is for that request.
    takeAlert();
    reply("get_rounds.php", toJsonText(matchRounds({}, {})));
    EXPECT_THAT(offers(), ElementsAre("Rematch"));

    openMatch(matchRounds({}, {}));
    // With this record bob counts as deleted, which withdraws the offers for good: the finished
    // scores below bring no rematch.
    meetBob("-1");
    EXPECT_THAT(offers(), IsEmpty());
    reloadWith(matchRounds({1, 2, 3}, {4, 5, 6}));
    EXPECT_THAT(offers(), IsEmpty());
    choose("bob");
    EXPECT_TRUE(sees("Account is deleted"));
}

TEST_F(TwoPlayerOverview, OnlyAWonMatchFromTheHistoryCanBeShared) {
    // Sharing is possible as far as the account goes, so the missing logo can only be due to the
    // match not being won.
    state().hasFacebook = true;
    state().notFacebookNow = false;
    OverviewParams params = swedishGame();
    params.isHistory = true;
    openMatch(matchRounds({9}, {4}), params);
    EXPECT_FALSE(sees("images/fbLogo.png"));
    meetBob();
    EXPECT_THAT(offers(), ElementsAre("Rematch"));

    params.won = true;
    openMatch(matchRounds({9}, {4}), params);
    tap("images/fbLogo.png");
    EXPECT_EQ(state().facebookMode, FacebookMode::PostGoal);
}

TEST_F(TwoPlayerOverview, EveryLevelButZeroIsSpecialInEitherOverview) {
    const std::array<const char*, 3> cases[] = {
        {"0", "images/notSpecial.png", "NO"}, {"1", "images/special.png", "YES"}, {"2", "images/special.png", "YES"}};
    for (const auto& [level, image, verdict] : cases) {
        OverviewParams params = swedishGame();
        params.gameRow.SpecialLevel = level;
        openMatch(matchRounds({}, {}), params);
        tap(image);
        EXPECT_TRUE(sees(fmt::format("Special mode: {}", verdict))) << level;
        openMulti(multiRounds({{}, {}, {}}), params);
        EXPECT_TRUE(sees(image)) << level;
    }
}

TEST_F(TwoPlayerOverview, SurrenderAsksFirstAndTheProfileReturnsToAnUntouchedScreen) {
    openMatch(matchRounds({}, {}));
    meetBob();
    choose("bob");
    EXPECT_EQ(scene(), scene::profile);
    // Emptied here so that the check after Cancel also covers the return from the profile, which
    // must not load anything.
    net.forgetSent();
    enter(scene::matchOverview);
    settle();
    choose(surrender);
    choose("Cancel");
    EXPECT_THAT(net.endpoints(), IsEmpty());
    choose(surrender);
    choose("Confirm");
    EXPECT_EQ(net.last("surender_match.php").field("gameId"), "7");
    EXPECT_EQ(scene(), scene::mainMenu);
}

TEST_F(TwoPlayerOverview, TheEnvelopePulsesUntilTheChatIsOpened) {
    openMatch(matchRounds({}, {}));
    meetBob();
    // Measured before the message count arrives, while the envelope is still at rest.
    const float resting = item(envelope).box.width;
    reply("get_num_message.php", "12");
    EXPECT_TRUE(sees("7"));
    wait(600ms);
    EXPECT_FLOAT_EQ(item(envelope).box.width, resting * 4 / 3);
    choose(envelope);
    EXPECT_EQ(overlay(), scene::chat);
    wait(1300ms);
    EXPECT_FALSE(sees("7"));
    EXPECT_FLOAT_EQ(item(envelope).box.width, resting);
}

TEST_F(TwoPlayerOverview, ReloadsEveryHalfMinuteWhileShownAndSurvivesUselessReplies) {
    system(SystemEvent::Resume);
    openMatch(Json::array());
    EXPECT_THAT(offers(), IsEmpty());
    wait(30s);
    // Unreadable points and a bad grid spoil neither the record nor the screen: PlayerTime marks
    // round 1 as played, so the viewer waits.
    reply("get_rounds.php", R"([{"PlayerTime":1,"PlayerPoints":"1e300","OpponentPoints":[],"ServerLevel":[[9]]},{}])");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"bob", "Round 2", waiting}));

    const auto before = texts();
    // None of these, nor the dropped request after them, may replace scores that were once read.
    for (const char* useless : {"", "<html>", "[]", "[{},7,{}]", R"({"PlayerTime":null})"}) {
        pullDown();
        reply("get_rounds.php", useless);
    }
    pullDown();
    net.drop("get_rounds.php");
    settle();
    // The connection alert has to go first, or its text would take part in the comparison.
    takeAlert();
    EXPECT_EQ(texts(), before);

    choose("Back");
    // One second more than the reload interval, to show that the timer ends with the screen.
    wait(31s);
    EXPECT_EQ(net.open("get_rounds.php"), 0U);
}

}  // namespace
}  // namespace quibbix::matches
