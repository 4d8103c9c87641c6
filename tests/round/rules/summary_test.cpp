/*
 * Checks the sums of the final score and the goals a result reaches.
 */
#include "round/rules/result/summary.h"

#include <gtest/gtest.h>

namespace quibbix::round {
namespace {

TEST(Summary, AddsUp) {
    // A long word is worth 10 and a bingo 10. A second left pays 2 points, or 1 in a special
    // round: 50 + 10 + 24 = 84, but 50 + 10 + 60 = 120. The final score stops at 0, though the
    // penalty is still reported in full.
    const std::pair<RoundResult, Summary> cases[] = {
        {{.score = 35, .minusScore = -12, .nrOfLongWords = 2}, {35, -12, 20, 0, 0, 43}},
        {{.minusScore = -30}, {0, -30, 0, 0, 0, 0}},
        {{.score = 50, .isBingo = true, .timeLeftBingo = 12}, {50, 0, 0, 10, 24, 84}},
        {{.score = 50, .isBingo = true, .timeLeftBingo = 60, .isSpecial = true}, {50, 0, 0, 10, 60, 120}},
    };
    for (const auto& [result, summary] : cases) {
        EXPECT_EQ(summaryOf(result), summary) << summary.finalScore;
    }
}

TEST(Summary, ReportsEveryGoalReachedOnline) {
    // Goals add up: 25 seconds left reach 12, 13 and 14 together. Goal 25 is for a bingo with no
    // whole second left, so 9 seconds reach nothing. Special rounds have goals of their own.
    const std::pair<RoundResult, std::vector<int>> cases[] = {
        {{.numInLongestWord = 9}, {}},
        {{.isBingo = true}, {25}},
        {{.isBingo = true, .timeLeftBingo = 9}, {}},
        {{.isBingo = true, .timeLeftBingo = 10}, {12}},
        {{.isBingo = true, .timeLeftBingo = 25, .numInLongestWord = 15}, {12, 13, 14, 15, 16, 17}},
        {{.isBingo = true, .timeLeftBingo = 49, .isSpecial = true}, {}},
        {{.isBingo = true, .timeLeftBingo = 60, .isSpecial = true}, {34, 35}},
        {{.numInLongestWord = 12}, {15, 16}},
    };
    // Taken by copy, because the result is turned into an online one below. Offline the same
    // result reaches no goal.
    for (auto [result, goals] : cases) {
        EXPECT_TRUE(goalsReached(result).empty());
        result.online = OnlineRound{};
        EXPECT_EQ(goalsReached(result), goals);
    }
}

}  // namespace
}  // namespace quibbix::round
