/*
 * Plays whole matches between two phones and checks what the statistics, the ranking, the profiles
 * and the friends' lists then say. The expected totals are worked out apart from the game: `play`
 * returns the scores of a match, a `Tally` adds them up, and `expectTotals` holds the sums against
 * the rows on the screen. Each test has its own `World`, with both players at the main menu. The
 * helpers act on whatever the phone shows at that moment, so the order of the steps matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/journeys/match_steps.h"

namespace quibbix {
namespace {

using std::to_string;
using testing::IsSupersetOf;

/// What a player's totals should be, by our own count.
struct Tally {
    int points = 0;
    int best = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;

    // Returns a new tally and leaves this one alone, so that a sum can be kept halfway. The
    // comparisons count as 0 or 1: from an empty tally, `with(250, 180)` gives 250 points, best
    // 250 and one win, and `with(100, 100)` after it gives 350 points, best still 250, one win and
    // one draw.
    Tally with(int own, int other) const {
        return {points + own, std::max(best, own), wins + (own > other), losses + (own < other),
                draws + (own == other)};
    }
};

// A match has three rounds, so 500 points in 2 games are 500 / 6, shown as 83.3. Without games the
// average must read "0", and nothing is divided by zero.
void expectTotals(Player& player, const Tally& tally) {
    const int games = tally.wins + tally.losses + tally.draws;
    const std::pair<const char*, std::string> rows[] = {
        {"Best 3 round score:", to_string(tally.best)},
        {"Average score/round:", games > 0 ? fmt::format("{:.1f}", tally.points / (3.0 * games)) : "0"},
        {"Total rounds:", to_string(3 * games)},
        {"Total score:", to_string(tally.points)},
        {"Total games:", to_string(games)},
        {"Wins:", to_string(tally.wins)},
        {"Losses:", to_string(tally.losses)},
        {"Draws:", to_string(tally.draws)}};
    for (const auto& [label, value] : rows) {
        EXPECT_EQ(player->valueOf(label), value) << label;
    }
    // Losses come before wins here, the other way round from the rows.
    EXPECT_EQ(player->scoreBar(), fmt::format("{} 0 0 {} {}", tally.best, tally.losses, tally.wins));
}

void flipSpecial(Player& player) {
    player->scrollTo("Special:");
    player->flipSwitch();
}

void openStatistics(Player& player) {
    player->choose("images/stats.png");
    readNews(player);
}

void openTab(Player& player, TextKey tab) {
    choose(player, tab);
    player->wait(700ms);
}

// The file behind the item must begin with the signature of a PNG, so an item without a picture
// does not count.
bool showsChart(Player& player) {
    return std::ranges::any_of(player->items(), [&](const ScreenItem& item) {
        return item.name.starts_with("chart_") && player.home().read("documents/" + item.name).starts_with("\x89PNG");
    });
}

struct StatisticsJourney : testing::Test {
    // Must stay the first member: the players below are made by it and live in it.
    World world;
    Player& bob = world.join("bobby");
    Player& alice = world.join("alice");

    /// From the main menus and back to them.
    Totals play(const Terms& terms) {
        startMatch(alice, bob, terms);
        // The first of the totals is Alice's and the second Bob's.
        const Totals totals = playMatch(alice, bob);
        for (Player* player : {&alice, &bob}) {
            choose(*player, "Back");
            choose(*player, "Back");
        }
        return totals;
    }

    void expectBobsProfileThenBack(std::string_view from) {
        // A failed assertion leaves only this helper, and the test that called it goes on.
        ASSERT_EQ(alice->scene(), scene::profile);
        EXPECT_THAT(alice->texts(), IsSupersetOf({"bobby", "alice - bobby", "Challenge"}));
        EXPECT_EQ(alice->valueOf("Global rank place:"), "1");
        choose(alice, "Back");
        EXPECT_EQ(alice->scene(), from);
    }
};

TEST_F(StatisticsJourney, TheFiguresAreThoseOfTheMatchesPlayed) {
    const Totals english = play({});
    const Totals swedish = play({.wordList = "Swedish"});
    const Tally hersInEnglish = Tally().with(english.first, english.second);
    const Tally hers = hersInEnglish.with(swedish.first, swedish.second);
    // Needed further down, where Alice must stand above Bob with a strictly higher score.
    ASSERT_GT(hers.wins, 0) << "two racks without a word";

    openStatistics(alice);
    EXPECT_EQ(alice->valueOf("Global rank place:"), "1");
    const std::string rating = alice->valueOf("Global score:");
    // Matches on these terms count as special ones, so all totals are zero until the switch is
    // flipped.
    expectTotals(alice, {});
    flipSpecial(alice);
    expectTotals(alice, hers);

    alice->scrollTo("images/graph.png");
    alice->choose("images/graph.png");
    EXPECT_TRUE(showsChart(alice));
    // Neither match was Norwegian, so the chart goes away with this flag and comes back with the
    // Swedish one.
    alice->choose("images/norFlag.png");
    EXPECT_FALSE(showsChart(alice));
    alice->choose("images/sweFlag.png");
    EXPECT_TRUE(showsChart(alice));
    choose(alice, "Back");
    alice->wait(1s);

    alice->scrollTo("images/sweFlag.png");
    // Takes the Swedish match out of the sums. The special switch is still on, so the first match
    // is what remains.
    alice->choose("images/sweFlag.png");
    expectTotals(alice, hersInEnglish);

    openTab(alice, "Achievements");
    const auto hasGoal = [](Player& player, std::string_view title, std::string_view icon) {
        player->scrollTo(title);
        return player->sees(icon);
    };
    EXPECT_TRUE(hasGoal(alice, "Clever as an elephant", "achievements/elephant.png"));
    openStatistics(bob);
    openTab(bob, "Achievements");
    EXPECT_TRUE(hasGoal(bob, "The Tester", "achievements/question.png"));
    // Without this, an icon that stood there for everybody would pass.
    EXPECT_FALSE(hasGoal(bob, "Clever as an elephant", "achievements/elephant.png"));

    openTab(alice, "Ranking");
    EXPECT_EQ(alice->valueOf("1: alice"), rating);
    // Compared as numbers, since as text "987" would come after "1003".
    EXPECT_LT(std::stoi(alice->valueOf("2: bobby")), std::stoi(rating));
    alice->choose("2: bobby");
    EXPECT_EQ(alice->valueOf("Total games:"), "2");
    EXPECT_EQ(alice->valueOf("You won:"), to_string(hers.wins));
    EXPECT_EQ(alice->valueOf("You lost:"), "0");
    flipSpecial(alice);
    // The same matches from Bob's side, with the scores swapped: 240 to 180 is a win for Alice,
    // and for him a loss with a best of 180.
    expectTotals(alice, Tally().with(english.second, english.first).with(swedish.second, swedish.first));
}

TEST_F(StatisticsJourney, AProfileOpensInFourWaysAndLeadsBackToEach) {
    choose(alice, "Start new game");
    pick(alice, bob);
    choose(alice, "Visit profile");
    expectBobsProfileThenBack(scene::play);
    choose(alice, "Back");

    openStatistics(alice);
    const Point table = alice->app().layout.centre;
    // A stroke of 240 points to the left leads to the ranking, without its tab being chosen.
    alice->drag(table + Point{120, 0}, table - Point{120, 0});
    alice->wait(700ms);
    alice->choose("1: bobby");
    expectBobsProfileThenBack(scene::statistics);
    // The name of the scene does not tell which tab is open, so a row of the ranking is looked for
    // as well.
    EXPECT_TRUE(alice->sees("2: alice"));
    choose(alice, "Back");

    startMatch(alice, bob);
    alice->choose("bobby");
    expectBobsProfileThenBack(scene::matchOverview);
    EXPECT_TRUE(alice->sees("Play next round"));
    choose(alice, "Back");

    const Point row = alice->item("bobby").shown.centre();
    // A finger that rests on the row for 900 ms opens the profile.
    alice->touch(TouchPhase::Began, 1, row);
    alice->wait(900ms);
    alice->touch(TouchPhase::Ended, 1, row);
    alice->settle();
    expectBobsProfileThenBack(scene::mainMenu);
    EXPECT_TRUE(alice->sees("Ready to play"));
}

TEST_F(StatisticsJourney, AFriendIsAddedChallengedAndRemoved) {
    // Starts from the main menu, so the steps before each call must lead back there.
    const auto visitFriends = [&] {
        choose(alice, "Start new game");
        choose(alice, "Friends");
    };
    openStatistics(alice);
    openTab(alice, "Ranking");
    alice->choose("1: bobby");
    choose(alice, "Add friend");
    EXPECT_TRUE(alice->sees("Remove friend"));
    choose(alice, "Challenge");
    sendChallenge(alice, bob);
    ASSERT_EQ(alice->scene(), scene::mainMenu);
    EXPECT_TRUE(alice->sees("Waiting for acceptation"));

    openStatistics(alice);
    openTab(alice, "Ranking");
    choose(alice, "Friends");
    // The ranking among friends includes the player herself.
    EXPECT_THAT(alice->texts(), IsSupersetOf({"Global", "1: bobby", "2: alice"}));
    choose(alice, "Back");

    visitFriends();
    alice->choose("bobby");
    choose(alice, "Visit profile");
    choose(alice, "Remove friend");
    EXPECT_TRUE(alice->sees("Add friend"));
    choose(alice, "Back");
    choose(alice, "Back");
    visitFriends();
    EXPECT_FALSE(alice->sees("bobby"));
}

}  // namespace
}  // namespace quibbix
