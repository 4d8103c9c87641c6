#pragma once

#include "app/app.h"

namespace quibbix::settings {

/// The help page, in the menu language.
void openHelp(App& app);
void openContactDialog(App& app);

}  // namespace quibbix::settings
