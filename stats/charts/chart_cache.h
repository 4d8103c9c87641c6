#pragma once

#include "stats/charts/plotwell.h"

namespace quibbix::stats {

/// The charts of the chart overlay's last showing, by word-list key. They outlive the overlay, hidden.
class ChartCache {
public:
    explicit ChartCache(Platform& platform) : plotwell_(platform) {}

    void clear();
    /// Keeps the chart if it comes. Once the service has let one time out, it is not asked again until `clear`.
    void fetch(std::string_view key, const ChartRequest& request);
    /// False when there is no chart of that key; the others are hidden all the same.
    bool showOnly(std::string_view key) const;
    void hideAll() const;

private:
    Plotwell plotwell_;
    std::map<std::string, Chart, std::less<>> charts_;
    bool serviceIsSilent_ = false;
};

}  // namespace quibbix::stats
