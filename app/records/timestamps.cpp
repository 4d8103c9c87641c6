/*
 * Finds a datetime inside a longer text and turns it into seconds. `makeTimeStamp` tries each run
 * of digits in turn, and `readAtStart` decides whether a whole datetime begins there.
 */
#include "app/records/timestamps.h"

#include <array>
#include <charconv>
#include <ctime>

namespace quibbix {
namespace {

constexpr std::string_view digits = "0123456789";

std::optional<std::int64_t> readAtStart(std::string_view text) {
    // One separator follows each field but the last: five for six numbers.
    constexpr std::string_view separators = "-- ::";
    std::array<std::uint16_t, 6> fields{};
    for (std::size_t index = 0; index < fields.size(); ++index) {
        // An unsigned target takes no sign or leading space, and a number above 65535 is an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fields[index]);
        if (error != std::errc()) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (index == separators.size()) break;
        if (!text.starts_with(separators[index])) return std::nullopt;
        text.remove_prefix(1);
    }
    const auto [year, month, day, hour, minute, second] = fields;
    // `tm` counts months from 0 and years from 1900, so 2024-03 is stored as 124 and 2. The -1
    // lets `mktime` work out whether summer time applies.
    std::tm calendar{.tm_sec = second,
                     .tm_min = minute,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = month - 1,
                     .tm_year = year - 1900,
                     .tm_isdst = -1};
    return std::mktime(&calendar);
}

}  // namespace

std::optional<std::int64_t> makeTimeStamp(std::string_view text) {
    // In "Round 12: 2024-03-05 06:07:08" the try at 12 fails on the colon, and the next starts at
    // 2024. When digits end the text, both searches give npos and the loop stops.
    for (auto at = text.find_first_of(digits); at != std::string_view::npos;
         at = text.find_first_of(digits, text.find_first_not_of(digits, at))) {
        if (const auto seconds = readAtStart(text.substr(at))) return seconds;
    }
    return std::nullopt;
}

}  // namespace quibbix
