#pragma once

#include "app/app.h"
#include "matches/service/match_kind.h"

namespace quibbix::matches {

/// Challenges the opponent to a match in `currentWordList`.
void requestNewMatch(App& app, const std::string& opponentId, int numRounds, bool specialMode);

/// Tells the player how a challenge or an invitation went, and answers true when it was made. A newcomer who is still
/// on the scene `askedOn` is then taken to the main menu.
bool reportMatchRequest(App& app, const Reply& reply, MatchKind kind, std::string_view askedOn);

}  // namespace quibbix::matches
