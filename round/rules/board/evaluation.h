#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "round/rules/board/words.h"

namespace quibbix::round {

class BloomFilter;

/// Is given the dice's letters as they stand: a to z, Å, Ä, Ö.
using WordTest = std::function<bool(std::string_view word)>;

bool checkIfWordExist(const BloomFilter& filter, std::string_view word);

/// Dice joined by valid words.
struct Cluster {
    DiceSet tiles;
    int score = 0;
    int longWords = 0;
    std::optional<int> numInLongestWord;
};

struct Evaluation {
    /// Empty unless some cluster scores above 0.
    Cluster best;
    /// For `Board::setVerdicts`.
    PerDie<Verdict> verdicts;
    bool newLongWord = false;
    bool isBingo = false;
};

Evaluation evaluateBoard(const Board& board, const LevelGrid* level, const WordTest& isWord);

}  // namespace quibbix::round
