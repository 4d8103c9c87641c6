#pragma once

#include "app/app.h"

namespace quibbix::settings {

/// Goes to the start screen at once, without waiting for the server.
void logOutUser(App& app);

}  // namespace quibbix::settings
