#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quibbix {

/// The first "year-month-day hours:minutes:seconds" in the text, read as local time, in seconds since the epoch.
std::optional<std::int64_t> makeTimeStamp(std::string_view text);

}  // namespace quibbix
