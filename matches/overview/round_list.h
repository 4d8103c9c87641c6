#pragma once

#include "app/app.h"
#include "matches/overview/overview_layout.h"
#include "platform/widgets/scroll_view.h"

namespace quibbix::matches {

/// A row for each round: its name, over a bar that the overview draws.
class RoundList : public ScrollView {
public:
    using DrawBar = std::function<void(Node& row, const Rect& bar, std::size_t index)>;

    RoundList(Stage& stage, const App& app, const OverviewLayout& places)
        : ScrollView(stage, places.list), app_(app), barWidth_(places.head.width) {}

    void show(std::size_t rounds, const DrawBar& drawBar);

private:
    const App& app_;
    float barWidth_;
};

}  // namespace quibbix::matches
