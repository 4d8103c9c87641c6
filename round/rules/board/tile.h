#pragma once

#include <array>
#include <string>
#include <string_view>

#include "round/rules/board/place.h"

namespace quibbix::round {

/// `Vertical` and `Horizontal` are dice of the best cluster that also lie in an invalid word running that way.
enum class DieColor { White, Green, Red, Vertical, Horizontal };

/// What the last evaluation made of a die.
struct Verdict {
    DieColor color = DieColor::White;
    /// In the best cluster, whatever its colour.
    bool green = false;
    bool inValidWord = false;
    /// These outlive an evaluation, so that a long word is cheered only once.
    bool verLongWord = false;
    bool horLongWord = false;
};

struct Tile {
    std::string_view letter;
    int score = 0;
    /// While the die is dragged, the place it was taken from.
    Place place;
    Verdict verdict;
};

/// A die's position among the round's letters.
using DieIndex = int;

template <typename T>
using PerDie = std::array<T, smallBoardnrOfCells>;

std::string dieImage(const LetterSet& letters, std::string_view name, DieColor color);
std::string squareImage(const LetterSet& letters, Premium square);

}  // namespace quibbix::round
