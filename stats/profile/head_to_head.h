#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stats/totals/figures.h"

namespace quibbix::stats {

/// The matches between the signed-in player and another, seen from the signed-in one.
struct HeadToHeadRecord {
    double totGame = 0;
    double youWon = 0;
    double youLost = 0;
    std::string firstGame = noDate;

    double draws() const { return totGame - youWon - youLost; }
};

/// Nothing for a reply that is neither a record nor the empty array.
std::optional<HeadToHeadRecord> parseHeadToHead(std::string_view reply);

}  // namespace quibbix::stats
