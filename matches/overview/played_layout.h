#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix::matches {

/// The best cluster of somebody's round, on the smallest square that holds it.
struct PlayedLayout {
    /// Rows from the top. The letters are as the other phone sent them; a square without one is empty.
    std::vector<std::vector<std::string>> rows;
};

/// Nothing for a `diceArray` that has no dice, does not decode, or is larger than the board.
std::optional<PlayedLayout> parsePlayedLayout(std::string_view diceArray);

}  // namespace quibbix::matches
