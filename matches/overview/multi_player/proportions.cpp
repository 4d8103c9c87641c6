/*
 * Turns scores into fractions of a bar, with small scores raised first. The chart measures against
 * the highest total, a round against the sum of its raised points, so that its shares fill the
 * bar.
 */
#include "matches/overview/multi_player/proportions.h"

#include <algorithm>
#include <numeric>

namespace quibbix::matches {
namespace {

std::int64_t sumOf(std::span<const std::int64_t> values) {
    return std::reduce(values.begin(), values.end());
}

/// A value below a tenth of the sum becomes that tenth, rounded down, plus `extra`.
std::vector<std::int64_t> raiseSmall(std::span<const std::int64_t> values, int extra) {
    const std::int64_t sum = sumOf(values);
    std::vector raised(values.begin(), values.end());
    // Of 90, 5 and 5 the sum is 100, so each 5 becomes 10 + extra.
    std::ranges::replace_if(
        raised, [sum](std::int64_t value) { return 10 * value < sum; }, sum / 10 + extra);
    return raised;
}

std::vector<float> fractionsOf(std::int64_t whole, std::span<const std::int64_t> values) {
    std::vector<float> fractions;
    for (const std::int64_t value : values) {
        fractions.push_back(whole == 0 ? 0 : static_cast<float>(value) / static_cast<float>(whole));
    }
    return fractions;
}

}  // namespace

std::vector<float> chartLengths(std::span<const std::int64_t> totals) {
    return fractionsOf(totals.empty() ? 0 : std::ranges::max(totals), raiseSmall(totals, 0));
}

std::vector<float> segmentWidths(std::span<const std::int64_t> points) {
    // The extra 1 keeps a zero visible when the sum is below 10: 3 and 0 become 3 and 1, or 0.75
    // and 0.25.
    const auto counted = sumOf(points) == 0 ? std::vector<std::int64_t>(points.size(), 1) : raiseSmall(points, 1);
    return fractionsOf(sumOf(counted), counted);
}

}  // namespace quibbix::matches
