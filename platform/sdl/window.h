#pragma once

#include "platform/platform.h"

namespace quibbix {

/// Runs an app in a phone-shaped window until it is closed, and gives the process's exit code.
/// `name` is the window's title and the name of the app's home folder.
int runInWindow(const char* name, const ApplicationFactory& makeApplication);

}  // namespace quibbix
