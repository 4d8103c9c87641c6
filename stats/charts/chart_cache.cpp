/*
 * Charts stay on the stage between showings, so changing the list flips visibility and asks
 * nothing of the network. `fetch` stores a chart hidden, `showOnly` reveals one by key, and
 * `clear` destroys the stored ones.
 */
#include "stats/charts/chart_cache.h"

namespace quibbix::stats {

void ChartCache::clear() {
    for (const auto& [key, chart] : std::exchange(charts_, {})) {
        plotwell_.destroy(chart);
    }
    serviceIsSilent_ = false;
}

void ChartCache::fetch(std::string_view key, const ChartRequest& request) {
    if (serviceIsSilent_) return;
    Chart chart = plotwell_.downloadChart(request);
    serviceIsSilent_ = chart.timedOut;
    // Even without a picture the download may have left a file, so it is destroyed, not just
    // dropped.
    if (!chart.found()) return plotwell_.destroy(chart);
    chart.hide(true);
    charts_.emplace(key, std::move(chart));
}

bool ChartCache::showOnly(std::string_view key) const {
    for (const auto& [chartKey, chart] : charts_) {
        chart.hide(chartKey != key);
    }
    return charts_.contains(key);
}

void ChartCache::hideAll() const {
    for (const auto& [key, chart] : charts_) {
        chart.hide(true);
    }
}

}  // namespace quibbix::stats
