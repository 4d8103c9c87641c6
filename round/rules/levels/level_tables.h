#pragma once

#include <array>

#include "app/words/level_grid.h"

namespace quibbix::round {

/// Levels 1 to 3.
extern const std::array<LevelGrid, 3> onlineLevels;

/// Levels 11 to 15.
extern const std::array<LevelGrid, 5> practiceLevels;

}  // namespace quibbix::round
