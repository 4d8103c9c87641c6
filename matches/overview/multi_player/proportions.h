#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Small scores are drawn larger than they are, so that their colours and numbers can be seen.
namespace quibbix::matches {

/// The length of each player's bar in the ranking chart, as a fraction of the leader's.
std::vector<float> chartLengths(std::span<const std::int64_t> totals);

/// The fraction of a round's bar that each player gets.
std::vector<float> segmentWidths(std::span<const std::int64_t> points);

}  // namespace quibbix::matches
