#pragma once

#include "app/app.h"

namespace quibbix::matches {

/// Gives up a two-player match and has the other player told. A failure is silent.
void surenderGame(App& app, const std::string& gameId);

/// Takes a match whose opponent surrendered off the main menu. A failure is silent.
void removeAlreadyWonGame(App& app, const std::string& gameId);

}  // namespace quibbix::matches
