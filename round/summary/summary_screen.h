#pragma once

#include "app/scenes/screen.h"
#include "round/rules/result/round_result.h"

namespace quibbix::round {

/// `scoreboard`: how a round's points add up.
class SummaryScreen final : public Screen {
public:
    explicit SummaryScreen(App& app) : Screen(app) {}

private:
    void onWillShow(const SceneParams& params) override;
    void build();
    void addRows(float top);
    void leave();

    RoundResult result_;
};

}  // namespace quibbix::round
