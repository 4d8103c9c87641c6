#pragma once

#include "app/app.h"
#include "matches/records/overview_params.h"

namespace quibbix::matches {

/// Enters the overview of that kind of game.
inline void openOverview(App& app, const OverviewParams& params) {
    app.go(params.gameRow.isMultiplayer() ? scene::multiMatchOverview : scene::matchOverview, Effect::SlideLeft,
           params);
}

}  // namespace quibbix::matches
