#pragma once

#include "app/app.h"

namespace quibbix {

/// Shows the next of `alertQueue`, unless one of them is still open.
void popAlerts(App& app);

/// The same in three seconds, which lets the screen settle first.
void popAlertsSoon(App& app);

}  // namespace quibbix
