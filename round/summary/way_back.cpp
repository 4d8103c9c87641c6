#include "round/summary/way_back.h"

#include "app/scenes/scene_hooks.h"

namespace quibbix::round {
namespace {

std::string_view overviewName(const State& state) {
    return state.isMultiplayer ? scene::multiMatchOverview : scene::matchOverview;
}

}  // namespace

void returnToLauncher(App& app) {
    app.go(app.state.prevScene, Effect::Fade);
}

void returnToOverview(App& app, FinishedRound finished) {
    app.go(overviewName(app.state), Effect::SlideRight, std::move(finished));
}

void returnUnplayed(App& app, bool isOffline) {
    if (isOffline) return returnToLauncher(app);

    // The start used up the overview's offer of this round, and only a reload renews it.
    if (auto* overview = app.scenes.loaded<OverviewHooks>(overviewName(app.state))) overview->reloadRounds();
    app.go(overviewName(app.state), Effect::SlideRight);
}

}  // namespace quibbix::round
