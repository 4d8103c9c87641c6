/*
 * Defines the table that leads from a request's method and path to its handler, and declares the
 * functions that each fill in one group of entries. A key holds one handler: `insert` keeps an
 * earlier entry, while assigning through `[]` replaces it.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "devserver/core/call.h"

namespace quibbix::devserver {

/// Keyed by method and path, like "POST /php/login.php".
using Routes = std::map<std::string, std::function<Reply(const Call&)>>;

// accounts/
void addSignInRoutes(Routes& routes);
void addMailRoutes(Routes& routes);
void addAccountRoutes(Routes& routes);

// matches/
void addRequestRoutes(Routes& routes);
void addLobbyRoutes(Routes& routes);
void addRoundRoutes(Routes& routes);

// players/
void addFinderRoutes(Routes& routes);
void addFriendRoutes(Routes& routes);
void addChatRoutes(Routes& routes);
void addStatisticsRoutes(Routes& routes);
void addGoalRoutes(Routes& routes);

// services/
void addPushRoutes(Routes& routes);
void addSocialRoutes(Routes& routes);
void addChartRoutes(Routes& routes);

}  // namespace quibbix::devserver
