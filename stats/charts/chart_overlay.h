#pragma once

#include "app/scenes/screen.h"
#include "platform/widgets/button.h"
#include "stats/charts/chart_cache.h"
#include "stats/totals/lang_stats.h"

namespace quibbix::stats {

/// The average score round by round, for each word list and for all of them. It is opened with `GraphData`.
class ChartOverlay final : public ModalOverlay {
public:
    ChartOverlay(App& app, ChartCache& chartArray);

private:
    void onOpen(const SceneParams& params) override;
    void onWillLeave() override { chartArray_.hideAll(); }
    void onDestroy() override;
    void onBack() override { scenes.hideOverlay(); }

    void fetchChart(const GraphData& graphData, std::string_view key, TextKey name);
    void select(std::string_view key);

    ChartCache& chartArray_;
    Text* noChart_ = nullptr;
    Node* choices_ = nullptr;
};

}  // namespace quibbix::stats
