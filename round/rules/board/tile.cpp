/*
 * Builds the paths of the pictures for dice and squares, within the tile folder of the letter set.
 */
#include "round/rules/board/tile.h"

#include <fmt/core.h>

#include "round/rules/levels/levels.h"

namespace quibbix::round {

std::string dieImage(const LetterSet& letters, std::string_view name, DieColor color) {
    // Indexed by the value of `DieColor`, so the order must follow the enumerators: `Red` is 2 and
    // gives "red".
    constexpr std::array states{"white", "green", "red", "vertical", "horizontal"};
    return fmt::format("{}/{}_{}.png", letters.tileFolder, name, states[static_cast<std::size_t>(color)]);
}

std::string squareImage(const LetterSet& letters, Premium square) {
    return fmt::format("{}/{}.png", letters.tileFolder, numberToLetter(square));
}

}  // namespace quibbix::round
