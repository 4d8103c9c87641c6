#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/words/level_grid.h"

namespace quibbix {
class Clock;
class Random;
}  // namespace quibbix

namespace quibbix::round {

/// The levels that an online round may name. The last of them is the random board.
inline constexpr int nrOfLevels = 4;

/// A square's name, which is also that of its image.
std::string_view numberToLetter(Premium square);

/// The board that these letters give, on every phone.
LevelGrid randomBoard(std::span<const std::string> letters);

struct LevelRequest {
    std::optional<int> specialLevel;
    std::optional<LevelGrid> serverLevel;
    bool isOffline = false;
};

/// Nothing for a normal round. May seed `random` from the clock.
std::optional<LevelGrid> chooseLevel(const LevelRequest& request, std::span<const std::string> letters, Random& random,
                                     const Clock& clock);

}  // namespace quibbix::round
