#pragma once

#include "app/app.h"

namespace quibbix::matches {

/// Opens the dialog in which the player sets up a match against that opponent, and sends the request.
void requestNewMatchAlert(App& app, const std::string& opponentId, const std::string& opponentName);

}  // namespace quibbix::matches
