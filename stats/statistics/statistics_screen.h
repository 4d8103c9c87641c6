/*
 * Declares a screen that outlasts a visit to another scene: its nodes and totals stay in place,
 * and onWillShow decides whether to reuse or rebuild them. Leaving stops the loading, so each
 * showing has to start it again.
 */
#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "stats/statistics/goals_table.h"
#include "stats/statistics/pager.h"
#include "stats/statistics/ranking_table.h"
#include "stats/totals/personal_table.h"

namespace quibbix::stats {

/// The signed-in player's goals, personal values and rankings. All of it stays as it is over a visit to a profile.
class StatisticsScreen final : public Screen, public ViewedPlayerHooks {
public:
    explicit StatisticsScreen(App& app) : Screen(app) {}

    void friendDataIsSet() override;

private:
    void onWillShow(const SceneParams& params) override;
    void onShown() override { scenes.remove(scene::mainMenu); }
    // This relies on an earlier onWillShow, which fills totals_.
    void onWillLeave() override { totals_->stopLoading(); }
    void onBack() override { app.go(state.previousScene, Effect::SlideDown); }

    void build();
    void addTables();
    void addBottomRow();
    void onTableShown(std::size_t table);
    void drawTabs(std::size_t chosen);
    void showPersonalValues();
    void visitProfile(const std::string& playerId);
    void requestOwnRecord();
    RequestOptions requestOptions();

    std::optional<PlayerTotals> totals_;
    // True from a tap on another player's row until the next showing or a tap on one's own row.
    bool awaitsPlayer_ = false;
    // These point into the view's tree. A build clears that tree and sets all of them again, so no
    // copy may be kept across it.
    Node* tabs_ = nullptr;
    Pager* pager_ = nullptr;
    GoalsTable* goals_ = nullptr;
    PersonalTable* personal_ = nullptr;
    RankingTable* ranking_ = nullptr;
    Button* sortGlobalButton_ = nullptr;
};

}  // namespace quibbix::stats
