/*
 * Turns a series into whole percentages of its maximum, holding the last written value wherever a
 * later one falls below 1%. For 5, 10, 0 the maximum is 10 and the text is `t:50,100,100`.
 */
#include "stats/charts/scaled_series.h"

#include <algorithm>

namespace quibbix::stats {

std::optional<ScaledSeries> scaleSeries(std::span<const double> series) {
    const double max = series.empty() ? 0 : std::ranges::max(series);
    if (max <= 0) return std::nullopt;
    const auto percent = [max](double value) { return static_cast<int>(std::max(value, 0.0) * 100 / max); };
    // An empty series has returned above, so there is a first value to skip.
    const auto later = series.subspan(1);
    if (std::ranges::none_of(later, [&](double value) { return percent(value) > 0; })) return std::nullopt;

    int written = percent(series.front());
    std::string data = "t:" + std::to_string(written);
    for (const double value : later) {
        if (percent(value) > 0) written = percent(value);
        data += ',' + std::to_string(written);
    }
    return ScaledSeries{data, max};
}

}  // namespace quibbix::stats
