#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/records/totals_record.h"

namespace quibbix::stats {

/// The key of the row over all word lists.
inline constexpr std::string_view allLists = "all";

/// A player's statistics in one word list and one mode.
struct LangStatsRow {
    std::string Language;
    double SpecialLevel = 0;  ///< 0 is the normal mode and 1 the special one.
    bool Use = false;
    TotalsRecord figures;

    bool isOfMode(bool special) const { return SpecialLevel == (special ? 1 : 0); }
};

/// Empty for a reply that holds no rows.
std::vector<LangStatsRow> parseLangStats(std::string_view reply);

/// Over the rows of that mode that are in use.
TotalsRecord totalsOf(std::span<const LangStatsRow> rows, bool special);

/// The average score round by round, by word-list key.
using GraphData = std::map<std::string, std::vector<double>, std::less<>>;

/// Of every row of that mode, in use or not.
GraphData seriesOf(std::span<const LangStatsRow> rows, bool special);

}  // namespace quibbix::stats
