#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace quibbix {

/// What is wrong with the screen, a line each: a text that is cut off at its side, shortened or lying on another, and
/// an image that is missing. A dialog, a toast and an alert may lie on what is behind them.
std::vector<std::string> findBlemishes(const Platform& platform);

}  // namespace quibbix
