#pragma once

#include "matches/records/game_row.h"

namespace quibbix::matches {

/// What the scenes `matchOverview` and `multiMatchOverview` are entered with.
struct OverviewParams {
    GameRow gameRow;
    bool isHistory = false;
    bool won = false;
    bool otherSurrendered = false;
};

}  // namespace quibbix::matches
