#pragma once

#include "app/app.h"
#include "matches/lobby/lobby_entries.h"

// What the player asks for in these dialogs is carried out even if the main menu has gone by then.
namespace quibbix::matches {

using GameAccepted = std::function<void(std::int64_t gameNumber)>;

void askAboutIncomingRequest(App& app, const RequestRow& request, const GameAccepted& onAccepted);
void askAboutOwnRequest(App& app, const RequestRow& request);
void askAboutSurrenderedGame(App& app, const GameRow& game);
void askAboutWaitingGame(App& app, const GameRow& game);

}  // namespace quibbix::matches
