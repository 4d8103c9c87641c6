/*
 * Works out a player's totals and running averages from the `scores` and `results` tables at each
 * request, so there is no stored sum to keep in step. Both functions narrow the rows by mode and
 * word list with the same conditions.
 */
#include "devserver/players/totals.h"

#include <fmt/format.h>

namespace quibbix::devserver {

// `Mode::Any` is 2, so `?2 IN (special, 2)` then holds for every row, while 1 holds only where
// `special` is 1; "all" does the same for word lists. Each subquery gives one row, so `at(0)`
// holds for a player without games, and `ifnull` turns their missing sums into 0.
Row totalsOf(Database& db, Id user, Mode mode, const std::string& wordList) {
    return db
        .rows(R"(SELECT * FROM
                      (SELECT count(*) AS PlayedRounds, ifnull(sum(points), 0) AS TotalPoints, ifnull(sum(bingo), 0) AS Bingo
                       FROM scores WHERE user = ?1 AND ?2 IN (special, 2) AND ?3 IN (wordList, 'all')),
                      (SELECT count(*) FILTER (WHERE outcome = 'won') AS Wins,
                              count(*) FILTER (WHERE outcome = 'lost') AS Losses,
                              count(*) FILTER (WHERE outcome = 'drawn') AS Draws,
                              ifnull(max(total) FILTER (WHERE numRounds = 3), 0) AS Max3,
                              ifnull(max(total) FILTER (WHERE numRounds = 5), 0) AS Max5,
                              ifnull(max(total) FILTER (WHERE numRounds = 10), 0) AS Max10
                       FROM results WHERE user = ?1 AND ?2 IN (special, 2) AND ?3 IN (wordList, 'all')))",
              {user, static_cast<int>(mode), wordList})
        .at(0);
}

std::string averagesOf(Database& db, Id user, Mode mode, const std::string& wordList) {
    constexpr int chartedRounds = 50;
    // The window runs over all matching rounds before the limit applies, so even the first charted
    // average includes older ones. Scores of 10, 20 and 60 give 10, 15 and 30.
    const std::vector<Row> newestFirst =
        db.rows(R"(SELECT round(avg(points) OVER (ORDER BY id), 1) AS average FROM scores
                   WHERE user = ?1 AND ?2 IN (special, 2) AND ?3 IN (wordList, 'all') ORDER BY id DESC LIMIT ?4)",
                {user, static_cast<int>(mode), wordList, chartedRounds});
    std::vector<std::string> averages;
    // The rows were limited from the newest end; walking them backwards puts the oldest first, as
    // a chart reads.
    for (auto row = newestFirst.rbegin(); row != newestFirst.rend(); ++row) {
        averages.push_back(row->text("average"));
    }
    return fmt::to_string(fmt::join(averages, ","));
}

}  // namespace quibbix::devserver
