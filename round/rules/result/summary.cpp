/*
 * Turns a round's result into score lines and goal numbers. Both functions work from the result
 * alone and keep no state.
 */
#include "round/rules/result/summary.h"

#include <algorithm>
#include <array>

namespace quibbix::round {
namespace {

constexpr int bingoPoints = 10;
constexpr int longWordPoints = 10;

struct Threshold {
    int atLeast;
    int goal;
};
using Ladder = std::array<Threshold, 3>;

constexpr int lastSecondBingoGoal = 25;
constexpr Ladder normalBingoSeconds{{{10, 12}, {20, 13}, {25, 14}}};
constexpr Ladder specialBingoSeconds{{{50, 34}, {60, 35}, {70, 36}}};
constexpr Ladder longestWordLetters{{{10, 15}, {12, 16}, {15, 17}}};

}  // namespace

Summary summaryOf(const RoundResult& result) {
    // A second left is worth 2 points in a normal round and 1 in a special one, so 12 seconds give
    // 24 or 12.
    Summary lines{.greenLetters = result.score,
                  .redLetters = result.minusScore,
                  .longWords = result.nrOfLongWords * longWordPoints,
                  .bingo = result.isBingo ? bingoPoints : 0,
                  .timeLeft = result.timeLeftBingo * (result.isSpecial ? 1 : 2)};
    // Only the total is held at 0: 5 green and -12 red make -7, but both lines keep their values.
    lines.finalScore =
        std::max(0, lines.greenLetters + lines.redLetters + lines.longWords + lines.bingo + lines.timeLeft);
    return lines;
}

std::vector<int> goalsReached(const RoundResult& result) {
    if (result.isOffline()) return {};

    std::vector<int> goals;
    const auto climb = [&goals](const Ladder& ladder, int value) {
        for (const auto [atLeast, goal] : ladder) {
            // Each rung passed counts, not just the highest: 22 seconds in a normal round give
            // goals 12 and 13.
            if (value >= atLeast) goals.push_back(goal);
        }
    };
    if (result.isBingo) {
        // Zero lies below the lowest rung of both ladders, so this goal excludes the timed ones.
        if (result.timeLeftBingo == 0) goals.push_back(lastSecondBingoGoal);
        climb(result.isSpecial ? specialBingoSeconds : normalBingoSeconds, result.timeLeftBingo);
    }
    // Needs no bingo. Without a longest word the 0 reaches no rung.
    climb(longestWordLetters, result.numInLongestWord.value_or(0));
    return goals;
}

}  // namespace quibbix::round
