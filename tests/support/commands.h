#pragma once

#include "tests/support/driver.h"

namespace quibbix {

/// Carries out one JSON command and gives the one-line JSON answer: the screen afterwards.
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace quibbix
