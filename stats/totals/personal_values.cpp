/*
 * Turns a player's totals and record into the texts of the personal table, with the current time
 * passed in to work out the membership and the rates.
 */
#include "stats/totals/personal_values.h"

#include <algorithm>
#include <cmath>

#include "app/records/timestamps.h"

namespace quibbix::stats {

PersonalValues personalValuesOf(const TotalsRecord& totals, const UserRecord& player, std::int64_t now) {
    constexpr double secondsPerDay = 24 * 60 * 60;
    // The server's time, read as ours, can put a new account in the future.
    const auto age = static_cast<double>(now - makeTimeStamp(player.Created).value_or(now));
    // The fraction is kept for the rate and dropped only for display: 36 hours show as 1 day, but
    // 30 rounds in that time make 20.0 a day. At age 0 the rate is the number of rounds.
    const double days = std::max(age, 0.0) / secondsPerDay;
    const double rounds = totals.PlayedRounds;
    // Guards both divisions by rounds. With 40 rounds, 3 of them bingo, the share reads "7.5 %".
    const bool hasPlayed = rounds >= 1;
    return {.globPlace = figure(player.GlobalPlace),
            .globSc = figure(player.GlobalScore),
            .firstGameP = dateOf(player.Created),
            .lasAct = dateOf(player.LastActivity),
            .totDays = figure(std::floor(days)),
            .best3r = figure(totals.Max3),
            .best5r = figure(totals.Max5),
            .best10r = figure(totals.Max10),
            .avgScr = hasPlayed ? fmt::format("{:.1f}", totals.TotalPoints / rounds) : "0",
            .totR = figure(rounds),
            .totS = figure(totals.TotalPoints),
            .totG = figure(totals.Wins + totals.Losses + totals.Draws),
            .totWin = figure(totals.Wins),
            .totLosses = figure(totals.Losses),
            .totDraws = figure(totals.Draws),
            .totB = figure(totals.Bingo),
            .perB = hasPlayed ? fmt::format("{:.1f} %", 100 * totals.Bingo / rounds) : "0",
            .rPerDay = fmt::format("{:.1f}", days > 0 ? rounds / days : rounds)};
}

}  // namespace quibbix::stats
