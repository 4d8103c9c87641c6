#pragma once

#include "devserver/matches/game.h"

namespace quibbix::devserver {

/// Once every round of the game has been played: settles it, unless a surrender did, and moves it to the histories.
void finishIfOver(Database& db, const Game& game, Time now);

/// The user gives up the rounds that are left and loses a two-player match; the winner may still play on.
void surrender(Database& db, const Game& game, Id user, Time now);

/// Moves the game from the user's lobby to the history.
void archive(Database& db, const Game& game, Id user);

/// Whoever has kept an opponent waiting for 72 hours surrenders.
void endStalledMatches(Database& db, Time now);

/// So that nobody waits for a deleted account.
void leaveAllGames(Database& db, Id user, Time now);

}  // namespace quibbix::devserver
