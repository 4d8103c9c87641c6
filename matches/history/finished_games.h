#pragma once

#include "matches/records/game_row.h"

namespace quibbix::matches {

enum class Outcome { Won, Lost, Draw };

/// How a two-player match ended for one of its players.
struct FinalResult {
    Outcome outcome = Outcome::Draw;
    std::int64_t firstScore = 0;  ///< The viewer's, except that a draw always has the challenger's first.
    std::int64_t secondScore = 0;
};

FinalResult resultOf(const GameRow& game, Side viewer);

/// The latest to end first, and those without an end time last.
std::vector<GameRow> arrangeHistory(std::vector<GameRow> games, bool showMulti);

}  // namespace quibbix::matches
