#pragma once

#include "app/app.h"
#include "app/start/app_events.h"
#include "round/scene/filter_cache.h"
#include "stats/charts/chart_cache.h"

namespace quibbix {

/// The whole client: the app, the services of the later folders, and every scene.
class Game final : public Application {
public:
    explicit Game(Platform& platform);

    App app;
    round::FilterCache bloomArray;
    stats::ChartCache chartArray{app.platform};

private:
    void defineScenes();

    AppEvents events_{app};
};

std::unique_ptr<Application> makeGame(Platform& platform);

}  // namespace quibbix
