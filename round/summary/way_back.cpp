#include "round/summary/way_back.h"

#include "app/scenes/scene_hooks.h"

namespace quibbix::round {

void returnToLauncher(App& app) {
    app.go(app.state.prevScene, Effect::Fade);
}

void returnToOverview(App& app, FinishedRound finished) {
    app.go(scene::overviewOf(app.state.isMultiplayer), Effect::SlideRight, std::move(finished));
}

void returnUnplayed(App& app, bool isOffline) {
    if (isOffline) return returnToLauncher(app);

    const std::string_view name = scene::overviewOf(app.state.isMultiplayer);
    // The start used up the overview's offer of this round, and only a reload renews it.
    if (auto* overview = app.scenes.loaded<OverviewHooks>(name)) overview->reloadRounds();
    app.go(name, Effect::SlideRight);
}

}  // namespace quibbix::round
