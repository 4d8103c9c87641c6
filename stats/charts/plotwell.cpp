#include "stats/charts/plotwell.h"

#include "platform/core/log.h"

namespace quibbix::stats {

Chart Plotwell::downloadChart(const ChartRequest& request) {
    Chart chart{.filename = newFileName(request.type)};
    const HttpResponse response = platform_.http.fetchBlocking(
        {.url = platform_.deployment.setting("chartService") + "/chart?" + request.query, .timeout = 3s});
    chart.timedOut = response.timedOut;
    // If the write fails, a file of that name can only be a chart of an earlier run.
    if (!platform_.files.write(chart.filename, response.body)) return chart;
    chart.image =
        platform_.stage.layer(Layer::Overlay).add<Image>(chart.filename, request.box, Slice{}, Folder::Documents);
    return chart;
}

void Plotwell::destroy(const Chart& chart) {
    if (chart.image) chart.image->remove();
    Files& files = platform_.files;
    files.remove(chart.filename);
    // Some systems keep the file for as long as its picture is on the screen.
    platform_.timers.after(100ms, [&files, name = chart.filename] {
        if (!files.remove(name)) logLine("{} could not be removed", name);
    });
}

// Pictures are remembered by their file's name, so no name may come twice.
std::string Plotwell::newFileName(std::string_view type) {
    const std::string timer = fmt::format("{:04}", platform_.clock.now().count());
    const std::string stem = fmt::format("chart_{}_{:.4}", type, timer);
    const int use = ++timesUsed_[stem];
    return use == 1 ? stem + ".png" : fmt::format("{}_{}.png", stem, use);
}

}  // namespace quibbix::stats
