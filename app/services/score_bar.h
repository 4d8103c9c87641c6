#pragma once

#include "app/app.h"

namespace quibbix {

/// Asks for the signed-in player's record, and has the score bar redrawn, if it shows, when that comes.
void updateSb(App& app);

}  // namespace quibbix
