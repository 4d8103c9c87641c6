#pragma once

#include "matches/ongoing/name_list.h"
#include "matches/records/game_row.h"
#include "matches/records/request_row.h"

namespace quibbix::matches {

/// A game that the player can go on with has none.
std::optional<RowIcon> iconOf(const App& app, const GameRow& game);
RowIcon iconOf(const App& app, const RequestRow& request);

/// The message of a row's dialog.
std::string summaryOf(const App& app, const GameRow& game);
std::string summaryOf(const App& app, const RequestRow& request);

}  // namespace quibbix::matches
