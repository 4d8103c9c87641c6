#pragma once

#include <optional>
#include <span>
#include <string>

namespace quibbix::stats {

/// A series as the chart service takes it: percentages of its largest value.
struct ScaledSeries {
    std::string data;
    double max = 0;
};

/// Nothing for a series that makes no line. The line runs on level where a later value is next to nothing.
std::optional<ScaledSeries> scaleSeries(std::span<const double> series);

}  // namespace quibbix::stats
