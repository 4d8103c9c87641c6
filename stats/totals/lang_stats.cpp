/*
 * Reads a player's rows per word list and mode, and condenses them in two ways. totalsOf folds the
 * rows that count into one record through addTo, while seriesOf keeps the round averages of each
 * list apart for a graph.
 */
#include "stats/totals/lang_stats.h"

#include <algorithm>

#include "app/records/json_fields.h"
#include "app/words/word_lists.h"
#include "platform/text/strings.h"

namespace quibbix::stats {
namespace {

std::optional<LangStatsRow> parseRow(const Fields& fields) {
    if (fields.text("Language").empty()) return std::nullopt;
    // A figure that is missing or no number counts as 0, so a row is refused only for want of a
    // Language.
    const auto number = [&](std::string_view key) { return fields.number(key).value_or(0); };
    LangStatsRow row{.Language = fields.text("Language"),
                     .SpecialLevel = number("SpecialLevel"),
                     .Use = number("Use") == 1,
                     .figures = {.Max3 = number("Max3"),
                                 .Max5 = number("Max5"),
                                 .Max10 = number("Max10"),
                                 .Wins = number("Wins"),
                                 .Losses = number("Losses"),
                                 .Draws = number("Draws"),
                                 .PlayedRounds = number("PlayedRounds"),
                                 .Bingo = number("Bingo"),
                                 .TotalPoints = number("TotalPoints")}};
    for (const std::string& average : split(fields.text("AvgArray"), ',')) {
        // An unreadable part becomes 0 instead of being dropped, so the later averages keep their
        // round: "12,x,9" gives 12, 0 and 9.
        row.figures.AvgArray.push_back(asNumber(average).value_or(0));
    }
    return row;
}

// Nobody is offered TWL, and the row over all lists would count every round twice.
bool mayCount(const LangStatsRow& row) {
    return row.Language != entryOf(WordList::Twl).key && row.Language != allLists;
}

// Best scores combine by maximum and the rest by sum. AvgArray holds plain sums until totalsOf
// divides them.
void addTo(TotalsRecord& totals, const TotalsRecord& row) {
    totals.Max3 = std::max(totals.Max3, row.Max3);
    totals.Max5 = std::max(totals.Max5, row.Max5);
    totals.Max10 = std::max(totals.Max10, row.Max10);
    totals.Wins += row.Wins;
    totals.Losses += row.Losses;
    totals.Draws += row.Draws;
    totals.PlayedRounds += row.PlayedRounds;
    totals.Bingo += row.Bingo;
    totals.TotalPoints += row.TotalPoints;
    // The size only grows, and new places start at 0: {10, 20} and {4, 5, 6} add up to {14, 25,
    // 6}.
    totals.AvgArray.resize(std::max(totals.AvgArray.size(), row.AvgArray.size()));
    for (std::size_t at = 0; at < row.AvgArray.size(); ++at) {
        totals.AvgArray[at] += row.AvgArray[at];
    }
}

}  // namespace

std::vector<LangStatsRow> parseLangStats(std::string_view reply) {
    return parseRecords(reply, parseRow).value_or(std::vector<LangStatsRow>{});
}

TotalsRecord totalsOf(std::span<const LangStatsRow> rows, bool special) {
    TotalsRecord totals;
    int counted = 0;
    for (const LangStatsRow& row : rows) {
        if (!row.Use || !row.isOfMode(special) || !mayCount(row)) continue;
        addTo(totals, row.figures);
        ++counted;
    }
    // Each list weighs the same, however much it was played: {10, 20} and {14, 30} give {12, 25}.
    // If no row counted, the array is empty and nothing is divided by zero.
    for (double& average : totals.AvgArray) {
        average /= counted;
    }
    return totals;
}

GraphData seriesOf(std::span<const LangStatsRow> rows, bool special) {
    GraphData series;
    for (const LangStatsRow& row : rows) {
        // The row over all lists is kept here, unlike in the totals. If a language occurs twice,
        // its last row wins.
        if ((row.SpecialLevel != 0) == special) series[row.Language] = row.figures.AvgArray;
    }
    return series;
}

}  // namespace quibbix::stats
