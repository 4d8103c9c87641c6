#pragma once

#include "app/app.h"
#include "matches/service/match_kind.h"
#include "round/summary/finished_round.h"

namespace quibbix::matches {

/// Queues the signed-in player's round, then posts it.
void playedRound(App& app, MatchKind kind, const round::FinishedRound& finished);

/// Posts every waiting round again. The server counts a round once, however often it comes.
void checkUpdateRoundData(App& app, MatchKind kind);

}  // namespace quibbix::matches
