#pragma once

#include <vector>

namespace quibbix {

/// A player's statistics over the word lists and the mode that are counted.
struct TotalsRecord {
    double Max3 = 0;
    double Max5 = 0;
    double Max10 = 0;
    double Wins = 0;
    double Losses = 0;
    double Draws = 0;
    double PlayedRounds = 0;
    double Bingo = 0;
    double TotalPoints = 0;
    std::vector<double> AvgArray;
};

}  // namespace quibbix
