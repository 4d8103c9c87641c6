#pragma once

#include "app/app.h"
#include "app/goals/achievements.h"

namespace quibbix {

/// Both replies bring all the account's goals, and queue an alert for each that is new.
void getGoalArray(App& app);
void setGoalFinished(App& app, int goal);

SharedPost goalPost(const App& app, const AchievementRow& goal);

}  // namespace quibbix
