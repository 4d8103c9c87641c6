/*
 * Lists the player's finished games and opens the overview of the one tapped. The constructor
 * builds the table empty; `reloadMatches` then fetches the games, and `show` arranges them and
 * sets the number of rows. Drawing and tapping both look a game up in `games_` by its row index,
 * so the list and the table's rows must change together.
 */
#include "matches/history/history_screen.h"

#include <fmt/core.h>

#include "app/services/ads.h"
#include "app/ui/controls.h"
#include "app/ui/pull_to_refresh.h"
#include "matches/history/finished_games.h"
#include "matches/lists/open_overview.h"
#include "matches/lists/row_name.h"

namespace quibbix::matches {
namespace {

constexpr float rowHeight = 44;
constexpr float indent = 10;
constexpr float iconSide = 26;

struct OutcomeLook {
    std::string_view icon;
    Colour ink;
};

constexpr OutcomeLook lookOf(Outcome outcome) {
    if (outcome == Outcome::Won) return {"images/happy.png", Colour::hex(0x1E7A3C)};
    if (outcome == Outcome::Lost) return {"images/sad.png", Colour::hex(0xBE3328)};
    return {"images/even.png", colour::black};
}

// The score is placed before the name because its actual box limits the name. The name starts 36
// from the room's left edge, after the icon's 26 and the indent of 10, and ends 10 before the
// score.
void drawResult(Node& row, const Rect& room, const std::string& name, const FinalResult& result) {
    const OutcomeLook look = lookOf(result.outcome);
    row.add<Image>(look.icon, Rect::around(room.point(anchor::left), {iconSide, iconSide}, anchor::left));
    auto& score = row.add<Text>(
        fmt::format("{} - {}", result.firstScore, result.secondScore), room.point(anchor::right),
        TextStyle{.weight = Weight::SemiBold, .colour = look.ink, .anchor = anchor::right, .maxWidth = room.width / 2});
    addRowName(row, name, room.x + iconSide + indent, score.box().x - indent);
    // The name was added later and would otherwise lie over the score.
    score.toFront();
}

}  // namespace

HistoryScreen::HistoryScreen(App& app) : Screen(app) {
    const float gap = 2 * layout.margin;
    const auto& title = view().add<Text>(tr("History"), Point{layout.centre.x, gap},
                                         TextStyle{.size = 24, .weight = Weight::Bold, .anchor = anchor::top});
    const float top = addUnderline(view(), title.box().bottom() + layout.margin).box().bottom() + gap;
    // The hint starts out empty. The pull-to-refresh callback below fills it in through a
    // reference, so it has to exist as long as that callback can run.
    auto& hint = view().add<Text>("", Point{layout.centre.x, top - layout.margin},
                                  TextStyle{.colour = colour::pale, .anchor = anchor::top});
    const Rect back = layout.backButton();
    addButton(view(), back, tr("Back"), [this] { onBack(); });

    // The table reaches from `top` to one gap above the back button.
    table_ = &view().add<TableView>(layout.centredBelow(top, {0.8F * layout.width, back.y - gap - top}),
                                    [this](Node& row, std::size_t index) { drawRow(row, index); });
    table_->onRowTap([this](std::size_t index) { open(games_[index]); });
    addPullToRefresh(
        app, *table_, [&hint](std::string text) { hint.setText(std::move(text)); }, [this] { reloadMatches(); });
}

void HistoryScreen::reloadMatches() {
    // The same request serves the first showing and a pull to refresh. Its handler is wrapped in
    // `whileAlive` because it uses this screen.
    server.post("get_matches.php", server.signedForm({{"history", "true"}, {"version", version}}),
                whileAlive([this](const Reply& reply) { show(parseGameRows(reply.text)); }),
                {.waiting = Waiting::CornerSpinner, .tracked = true});
}

void HistoryScreen::show(std::vector<GameRow> games) {
    // An empty list changes nothing, so games already shown stay on the screen.
    if (games.empty()) return;
    // The filter may drop multi-player games, so the row count must be taken from `games_`
    // afterwards.
    games_ = arrangeHistory(std::move(games), state.showMulti);
    table_->setRows(games_.size(), rowHeight);
}

void HistoryScreen::drawRow(Node& row, std::size_t index) const {
    const GameRow& game = games_[index];
    const Rect room = row.localBox().inset(indent, 0);
    // A single row counts as the last one, without asking `rowPosition`.
    addRowBackground(row, games_.size() == 1 ? RowPosition::Last : rowPosition(index, games_.size()));
    // A multi-player game has no score between two players to show, so its row gets a fixed name
    // across the full width.
    if (game.isMultiplayer()) {
        addRowName(row, "Multiplayer game", room.x, room.right());
    } else {
        drawResult(row, room, game.UserName, resultOf(game, game.sideOf(state.currentUser)));
    }
}

void HistoryScreen::open(const GameRow& game) {
    server.killAllNetworkRequests();
    showAds(app);
    // A draw is passed on as not won.
    const bool won = resultOf(game, game.sideOf(state.currentUser)).outcome == Outcome::Won;
    openOverview(app, {.gameRow = game, .isHistory = true, .won = won});
}

void HistoryScreen::onBack() {
    server.killAllNetworkRequests();
    app.go(scene::mainMenu, Effect::SlideRight);
}

}  // namespace quibbix::matches
