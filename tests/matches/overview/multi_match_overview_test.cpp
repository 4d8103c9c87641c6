/*
 * Checks how a game between several players is parsed, drawn and played on. Plain tests hand built
 * replies straight to the parser and the chart arithmetic, while the fixture tests open the
 * overview on a scripted phone and read back its texts, taps and requests. Score lists stand in
 * the server's order, and a round past the end of a list is unplayed. A reply must be altered
 * before openMulti, which answers the first fetch and then holds the endpoint, leaving later
 * fetches open.
 */
#include <gmock/gmock.h>

#include "matches/overview/multi_player/player_rounds.h"
#include "matches/overview/multi_player/proportions.h"
#include "tests/matches/overview/overview_phone.h"

namespace quibbix::matches {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

struct MultiOverview : testing::Test, OverviewPhone {};

/// 0 for none.
int roundOffered(const Json& reply, std::string_view viewer = "1") {
    const auto game = parsePlayerRounds(toJsonText(reply));
    const auto next = game ? game->nextRound(viewer) : std::nullopt;
    return next ? next->number : 0;
}

TEST(PlayerRounds, ARoundIsOfferedOnlyWhenEverybodyHasPlayedTheOneBefore) {
    EXPECT_EQ(roundOffered(multiRounds({{}, {1, 1, 1}, {}})), 1);
    // All three have played rounds 1 and 2, so round 3 is offered; one line down carol lacks round
    // 2 and the viewer has to wait.
    EXPECT_EQ(roundOffered(multiRounds({{1, 1}, {9, 9, 9}, {5, 5}})), 3);
    EXPECT_EQ(roundOffered(multiRounds({{1, 1}, {9, 9, 9}, {5}})), 0);
    EXPECT_EQ(roundOffered(multiRounds({{1, 1, 1, 1}})), 5);
    EXPECT_EQ(roundOffered(multiRounds({{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}})), 0);
    EXPECT_EQ(roundOffered(multiRounds({{}, {}}), "9"), 0) << "not in the game";
    EXPECT_EQ(roundOffered(multiRounds({{1}, {1}, {1}, {1}, {1}, {1}, {}})), 0) << "a seventh player counts too";

    // One player's list is cut to its first round, alice's in the first pass and bob's in the
    // second. Either cut must withhold round 3, which the whole reply would offer.
    for (const std::size_t cutShort : {0U, 1U}) {
        Json reply = multiRounds({{1, 1}, {1, 1}});
        reply[cutShort] = Json::array({reply[cutShort][0]});
        EXPECT_EQ(roundOffered(reply), 0) << cutShort;
    }
    for (const char* useless : {"", "[]", "{}", "[[]]", "[1]", "[[{}],null]", R"([{"PlayerId":"1"}])"}) {
        EXPECT_FALSE(parsePlayerRounds(useless)) << useless;
    }
}

TEST(Proportions, SmallScoresAreDrawnLargeEnoughToSee) {
    using Points = std::vector<std::int64_t>;
    EXPECT_THAT(chartLengths(Points{90, 5}), ElementsAre(FloatEq(1), FloatEq(0.1F)));
    EXPECT_THAT(chartLengths(Points{0, 0}), ElementsAre(0, 0));
    // Each empty segment gets 0.1 and the 40 points keep the remaining 0.8, so the widths still
    // add up to 1. When nobody has points there is no total to divide by, and the bar is shared
    // equally.
    EXPECT_THAT(segmentWidths(Points{40, 0, 0}), ElementsAre(FloatEq(0.8F), FloatEq(0.1F), FloatEq(0.1F)));
    EXPECT_THAT(segmentWidths(Points{90, 10}), ElementsAre(FloatEq(0.9F), FloatEq(0.1F)));
    EXPECT_THAT(segmentWidths(Points{0, 0}), ElementsAre(0.5F, 0.5F));
}

TEST_F(MultiOverview, RanksByTotalWithEqualsInTheServersOrderAndSurvivesBadPoints) {
    Json reply = multiRounds({{10}, {20, 20}, {10}, {3}, {2}, {1}, {}});
    reply[3][1]["Points"] = "many";
    reply[3][2]["Points"] = "-1e15";
    openMulti(reply);
    auto chart = texts();
    // Drops what the screen shows before the first bob, so that the chart begins with its leader.
    // Alice and carol tie at 10 and keep the reply's order; grace, the seventh with 0, is not
    // listed.
    chart.erase(chart.begin(), std::ranges::find(chart, "bob"));
    EXPECT_THAT(chart, ElementsAre("bob", "40", "alice", "10", "carol", "10", "dave", "3", "erin", "2", "frank", "1"));
    // Of the six players shown, none lacks round 1, five lack round 2 and six lack each of rounds
    // 3 to 5: 5 + 18 = 23.
    EXPECT_EQ(count("-"), 5U + 3 * 6);
}

TEST_F(MultiOverview, ASegmentOpensItsLayoutOnlyForARoundThatThePlayerHasPlayed) {
    openMulti(multiRounds({{10}, {20, 20}, {10}}));
    // Segments follow the ranking: bob has 20 of 40 points and covers 0 to 0.5, alice has 10 and
    // covers 0.5 to 0.75.
    EXPECT_EQ(layoutAt(onBar(1, 0.4F)), "tilesSwe/b");
    EXPECT_EQ(layoutAt(onBar(1, 0.6F)), "tilesSwe/a");
    EXPECT_EQ(layoutAt(onBar(1, -0.05F)), "");
    // Carol has the last tenth of this bar without having played, so nothing happens. Bob's layout
    // at 0.4 exists, but alice still has to play round 2 and gets the message instead.
    EXPECT_EQ(layoutAt(onBar(2, 0.95F)), "");
    EXPECT_FALSE(sees("Hidden until you have played the round"));
    EXPECT_EQ(layoutAt(onBar(2, 0.4F)), "");
    EXPECT_TRUE(sees("Hidden until you have played the round"));
    EXPECT_EQ(scene(), scene::multiMatchOverview);
}

TEST_F(MultiOverview, AHeldSegmentGrowsAndADragFromItPullsTheListUnlessTheGameIsHistory) {
    for (const bool history : {false, true}) {
        OverviewParams params = swedishGame();
        params.isHistory = history;
        openMulti(multiRounds({{10}, {20}}), params);
        const auto height = [this] {
            const auto shown = items();
            return std::ranges::find(shown, "images/colorSlides/1.png", &ScreenItem::name)->box.height;
        };
        const float resting = height();
        const Point from = onBar(1, 0.3F);
        touch(TouchPhase::Began, 1, from);
        EXPECT_FLOAT_EQ(height(), 1.5F * resting);
        touch(TouchPhase::Moved, 1, from + Point{0, 150});
        EXPECT_FLOAT_EQ(height(), resting);
        EXPECT_EQ(sees("Drop to refresh"), !history);
        touch(TouchPhase::Ended, 1, from + Point{0, 150});
        settle();
        EXPECT_EQ(net.open("multi_get_rounds.php"), history ? 0U : 1U);
        EXPECT_EQ(overlay(), "");
        choose("Back");
        EXPECT_EQ(scene(), history ? scene::history : scene::mainMenu);
    }
}

TEST_F(MultiOverview, PlaysARoundFromTheTableOfThePlayerSentFirstAndHandsItIn) {
    Json rounds = multiRounds({{1}, {9}});
    // The digit that ends a key is the round's number: round 2 takes Dices2 and ServerLevel2, and
    // SpecialLevel1 must not carry over to it.
    rounds[0][0].update({{"SpecialLevel1", "4"}, {"Dices2", "xö"}, {"ServerLevel2", boardOf(Premium::TL)}});
    OverviewParams params = swedishGame();
    std::swap(params.gameRow.PlayerId, params.gameRow.OpponentId);
    openMulti(rounds, params);
    choose("Play next round");
    // Requests count rounds from 0, so round 2 goes out as 1.
    EXPECT_EQ(net.last("multi_start_round.php").body, "userId=1&personalSecret=s3cret&gameId=7&roundNum=1");
    reply("multi_start_round.php", R"({"Body":"succeed"})");
    EXPECT_EQ(roundEntered().roundNum, 2);
    EXPECT_THAT(roundEntered().dices, ElementsAre("x", "ö"));
    EXPECT_TRUE(roundEntered().serverLevel);
    EXPECT_FALSE(roundEntered().isOpponent);
    EXPECT_FALSE(state().specialLevel);
    EXPECT_TRUE(state().isMultiplayer);

    enter(scene::multiMatchOverview, SceneParams(round::FinishedRound{.score = 77, .roundNum = 2, .gameId = "7"}));
    reply("multi_update_round.php", R"({"Body":"succeed","GameId":"7","UserId":"1","Round":"1"})");
    EXPECT_EQ(net.last("multi_update_round.php").field("points"), "77");
    EXPECT_EQ(net.open("multi_get_rounds.php"), 2U);
    reply("multi_get_rounds.php", toJsonText(multiRounds({{1, 77}, {9}})));
    EXPECT_TRUE(sees("78"));
    // Alice now has 1 + 77 = 78 points, but bob has not played round 2, so round 3 is withheld.
    EXPECT_FALSE(sees("Play next round"));
}

}  // namespace
}  // namespace quibbix::matches
