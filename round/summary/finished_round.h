#pragma once

#include <cstdint>
#include <string>

namespace quibbix::round {

/// What the summary of an online round hands back to the match's overview.
struct FinishedRound {
    std::int64_t score = 0;  ///< The final score.
    int roundNum = 0;        ///< From 1.
    std::string gameId;
    bool isOpponent = false;
    bool isBingo = false;
    std::string diceArray;  ///< The played layout, as JSON text.
};

}  // namespace quibbix::round
