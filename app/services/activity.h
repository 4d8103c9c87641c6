/*
 * Declares the activity report and its possible states.
 */
#pragma once

#include "app/app.h"

namespace quibbix {

// The values index the names in `setActivity`; reorder both together.
enum class Activity { Active, Suspended, Killed, LoggedOut };

void setActivity(App& app, Activity activity);

}  // namespace quibbix
