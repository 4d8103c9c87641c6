#pragma once

#include <string>

#include "devserver/core/database.h"

namespace quibbix::devserver {

enum class Mode { Normal = 0, Special = 1, Any = 2 };

inline constexpr const char* allWordLists = "all";

/// `PlayedRounds`, `TotalPoints`, `Bingo`, `Wins`, `Losses`, `Draws`, `Max3`, `Max5` and `Max10`.
Row totalsOf(Database& db, Id user, Mode mode, const std::string& wordList = allWordLists);

/// The average score per round as it stood after each of the latest rounds, joined by commas.
std::string averagesOf(Database& db, Id user, Mode mode, const std::string& wordList);

}  // namespace quibbix::devserver
