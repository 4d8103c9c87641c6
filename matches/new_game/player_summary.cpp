/*
 * Puts a player's record into words for display, with a question mark for each value that is
 * missing.
 */
#include "matches/new_game/player_summary.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/records/timestamps.h"

namespace quibbix::matches {
namespace {

constexpr const char* unknown = "?";
constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr double day = 24 * hour;

}  // namespace

// Both times come from the record, so the device's clock plays no part.
std::string lastActivityText(const UserRecord& player, MenuLanguage language) {
    const auto now = makeTimeStamp(player.TimeNow);
    const auto then = makeTimeStamp(player.LastActivity);
    if (!now || !then) return unknown;

    // An activity later than TimeNow counts as zero seconds ago.
    const double age = std::max(0.0, static_cast<double>(*now - *then));
    // Rounds to a whole number, so 90 seconds read as 2 minutes and 3599 as 60 minutes.
    const auto in = [&](double unit, TextKey ago) { return fmt::format("{:.0f}{}", age / unit, ago.in(language)); };
    if (age < minute) return in(1, " seconds ago");
    if (age < hour) return in(minute, " minutes ago");
    // Hours run on to two days: 47 hours are still told in hours, and 48 become 2 days.
    if (age < 2 * day) return in(hour, " hours ago");
    return in(day, " days ago");
}

std::string playerSummary(const UserRecord& player, MenuLanguage language) {
    const auto line = [language](TextKey label, const std::string& value) {
        return std::string(label.in(language)) + value;
    };
    return line("Player: ", player.UserName) +
           line("\nGlobal score: ", player.GlobalScore ? fmt::format("{}", *player.GlobalScore) : unknown) +
           line("\nLast activity: ", lastActivityText(player, language));
}

}  // namespace quibbix::matches
