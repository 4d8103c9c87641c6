#pragma once

#include "devserver/matches/game.h"

namespace quibbix::devserver {

/// Withdraws the user's own request, or declines another's. A multi-player request goes on without the one who
/// declined, if enough are left, and starts if they have all accepted.
void leaveRequest(Database& db, const Game& request, Id user, Time now);

}  // namespace quibbix::devserver
