/*
 * Keeps the finished games behind the history table and reloads them each time the screen is about
 * to show. The order of `games_` is the order of the rows, so an index from the table picks the
 * game directly.
 */
#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "matches/records/game_row.h"
#include "platform/widgets/table_view.h"

namespace quibbix::matches {

/// The player's finished games.
class HistoryScreen final : public Screen, public HistoryHooks {
public:
    explicit HistoryScreen(App& app);

    void reloadMatches() override;

private:
    void onWillShow(const SceneParams& /*params*/) override { reloadMatches(); }
    void onShown() override { scenes.removeOthers(); }
    void onBack() override;

    void show(std::vector<GameRow> games);
    void drawRow(Node& row, std::size_t index) const;
    void open(const GameRow& game);

    std::vector<GameRow> games_;
    TableView* table_ = nullptr;
};

}  // namespace quibbix::matches
