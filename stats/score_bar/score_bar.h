#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"

namespace quibbix::stats {

/// The best scores and the wins and losses of `totData`, across the bottom of the screen.
class ScoreBar final : public Screen, public ScoreBarHooks {
public:
    explicit ScoreBar(App& app);

    void updatePic() override;

private:
    void onWillShow(const SceneParams& params) override;
    bool onKey(const KeyEvent& /*event*/) override { return false; }

    void drawBestScores(const Rect& box, const TotalsRecord& totals);
    void drawGames(const Rect& box, const TotalsRecord& totals);

    Node& strip_;
};

/// Shows or redraws the bar, on the screens that leave room for it. Any other overlay stays in its place.
void showScoreBar(App& app);

/// How much of the bar is red, from 0 to 1.
float lossShare(const TotalsRecord& totals);

/// Where such a screen has the button to the right of Back.
Rect sideButtonAboveBar(const Layout& layout);
/// The room for a table from `top` down to those buttons.
Rect tableAboveBar(const Layout& layout, float top);

}  // namespace quibbix::stats
