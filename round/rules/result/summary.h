#pragma once

#include <vector>

#include "round/rules/result/round_result.h"

namespace quibbix::round {

/// The lines of the summary, from the top.
struct Summary {
    int greenLetters = 0;
    int redLetters = 0;
    int longWords = 0;
    int bingo = 0;
    int timeLeft = 0;
    int finalScore = 0;

    friend bool operator==(const Summary&, const Summary&) = default;
};

Summary summaryOf(const RoundResult& result);

/// The goal numbers to report, in order. A practice round reaches none.
std::vector<int> goalsReached(const RoundResult& result);

}  // namespace quibbix::round
