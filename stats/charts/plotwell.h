#pragma once

#include <map>
#include <string>

#include "platform/display/image.h"
#include "platform/platform.h"
#include "stats/charts/chart_request.h"

namespace quibbix::stats {

/// A fetched chart. Its image belongs to no scene, and like its file it stays until the chart is destroyed.
struct Chart {
    std::string filename;
    Weak<Image> image;
    bool timedOut = false;

    /// False when the service sent no picture.
    bool found() const { return image && image->found(); }
    void hide(bool hidden) const {
        if (image) image->setVisible(!hidden);
    }
};

/// Gets charts from the chart service onto the screen.
class Plotwell {
public:
    explicit Plotwell(Platform& platform) : platform_(platform) {}

    /// Holds up the app until the picture shows, for three seconds at most.
    Chart downloadChart(const ChartRequest& request);
    void destroy(const Chart& chart);

private:
    std::string newFileName(std::string_view type);

    Platform& platform_;
    std::map<std::string, int> timesUsed_;
};

}  // namespace quibbix::stats
