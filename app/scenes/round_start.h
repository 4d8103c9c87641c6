#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/words/level_grid.h"
#include "platform/core/clock.h"

namespace quibbix {

constexpr Millis standardRoundTime(bool isSpecial) {
    return isSpecial ? 90s : 45s;
}

/// What the scene `game` is entered with. It takes its word list and its mode from the state.
struct RoundStartParams {
    bool isOffline = false;
    std::optional<Millis> time;  ///< Offline only. All the rest is online only.
    std::string gameId;
    int roundNum = 0;                ///< From 1.
    std::vector<std::string> dices;  ///< Unless they are 20 letters, the round draws its own.
    bool isOpponent = false;
    std::optional<LevelGrid> serverLevel;
};

}  // namespace quibbix
