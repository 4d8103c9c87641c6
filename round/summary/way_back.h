#pragma once

#include "app/app.h"
#include "round/summary/finished_round.h"

namespace quibbix::round {

/// From a practice round, to the screen that started it.
void returnToLauncher(App& app);

/// From an online round, which the overview then submits.
void returnToOverview(App& app, FinishedRound finished);

/// From a round of either kind that could not be played. Nothing is submitted.
void returnUnplayed(App& app, bool isOffline);

}  // namespace quibbix::round
