#pragma once

#include "matches/overview/bar_share.h"
#include "matches/overview/multi_player/player_rounds.h"
#include "matches/overview/overview_screen.h"

namespace quibbix::matches {

/// A multi-player game: the ranking, and each round as one bar that the players share.
class MultiMatchOverview : public OverviewScreen {
public:
    explicit MultiMatchOverview(App& app) : OverviewScreen(app, MatchKind::MultiPlayer) {}

private:
    void build() override;
    bool showRounds(std::string_view reply, bool isReload) override;

    void drawChart(std::span<const Contender> players);
    void drawRound(Node& row, const Rect& bar, std::span<const Play> plays, bool earned);
    void onSegmentTouch(BarShare& segment, const Touch& touch, const Play& play, bool earned);
    void highlight(Weak<BarShare> segment);

    Node* chart_ = nullptr;
    Weak<BarShare> highlighted_;
};

}  // namespace quibbix::matches
