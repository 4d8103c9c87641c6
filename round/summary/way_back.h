#pragma once

#include "app/app.h"

namespace quibbix::round {

/// From a practice round, to the screen that started it.
inline void returnToLauncher(App& app) {
    app.go(app.state.prevScene, Effect::Fade);
}

/// From an online round. The overview submits the `FinishedRound`, if it is given one.
void returnToOverview(App& app, auto... finished) {
    app.go(app.state.isMultiplayer ? scene::multiMatchOverview : scene::matchOverview, Effect::SlideRight,
           std::move(finished)...);
}

}  // namespace quibbix::round
