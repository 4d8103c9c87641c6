#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace quibbix::stats {

inline constexpr const char* noDate = "N/A";

/// A whole number has no decimal point. Empty for no number.
inline std::string figure(std::optional<double> number) {
    return number ? fmt::format("{:.14g}", *number) : "";
}

/// The date of a server datetime.
inline std::string dateOf(std::string_view datetime) {
    constexpr std::size_t dateLength = 10;
    return datetime.empty() ? noDate : std::string(cutAtCharacter(datetime, dateLength));
}

}  // namespace quibbix::stats
