#pragma once

#include "app/app.h"
#include "matches/records/overview_params.h"

namespace quibbix::matches {

/// Enters the overview of that kind of game.
inline void openOverview(App& app, const OverviewParams& params) {
    app.go(scene::overviewOf(params.gameRow.isMultiplayer()), Effect::SlideLeft, params);
}

}  // namespace quibbix::matches
