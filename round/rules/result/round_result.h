#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quibbix::round {

/// Which round of which match was played.
struct OnlineRound {
    /// Counted from 1.
    int roundNum = 1;
    std::string gameId;
    bool isOpponent = false;
};

struct RoundResult {
    int score = 0;
    /// 0 or less.
    int minusScore = 0;
    bool isBingo = false;
    std::string diceArray;
    int timeLeftBingo = 0;
    int nrOfLongWords = 0;
    std::optional<int> numInLongestWord;
    std::vector<std::string> letters;
    bool isSpecial = false;
    std::optional<OnlineRound> online;

    bool isOffline() const { return !online; }
};

class Board;

/// The letter scores of the dice that the last evaluation did not colour green, negated.
int minusScoreOf(const Board& board);

/// The best cluster of the last evaluation as JSON: its span, then [letter, dx, dy] for each die.
std::string diceArrayOf(const Board& board);

}  // namespace quibbix::round
