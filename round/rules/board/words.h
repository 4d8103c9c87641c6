#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "round/rules/board/board.h"

namespace quibbix::round {

using DiceSet = std::bitset<smallBoardnrOfCells>;

enum class Direction { Vertical, Horizontal };

/// Two or more dice in a line, whether they spell anything or not.
struct Word {
    Direction direction = Direction::Vertical;
    std::string text;
    DiceSet dice;
};

std::vector<Word> readWords(const Board& board);

}  // namespace quibbix::round
