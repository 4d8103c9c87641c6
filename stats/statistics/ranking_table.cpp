/*
 * Shows one of two rankings and fetches each on demand. showSelected empties the table, fills it
 * from the stored list if there is one and otherwise sends a request, whose reply is stored and
 * drawn through refill. Switching lists only moves selected_ and goes the same way.
 */
#include "stats/statistics/ranking_table.h"

#include "app/ui/controls.h"
#include "stats/totals/figures.h"

namespace quibbix::stats {
namespace {

constexpr float rowHeight = 40;
constexpr float padding = 10;
constexpr Size badgeSize{0.9F * rowHeight, 0.9F * rowHeight};
constexpr Colour scoreColour = Colour::hex(0xFF804D);

}  // namespace

RankingTable::RankingTable(Stage& stage, App& app, const Rect& box, RequestOptions requestOptions)
    : TableView(stage, box, [this](Node& row, std::size_t index) { drawRow(row, index); }),
      app_(app),
      requestOptions_(std::move(requestOptions)) {}

void RankingTable::showSelected() {
    refill();
    if (!selected_->rows) request(*selected_);
}

void RankingTable::switchList() {
    selected_ = showsFriends() ? &global_ : &friends_;
    showSelected();
}

void RankingTable::request(List& list) {
    // The reply is tied to the list it was asked for, not to selected_, so one that arrives after
    // a switch still lands in its own list.
    const auto onReply = [this, &list](const Reply& reply) {
        // Switching to and fro before a reply can send two requests for one list. The first
        // readable reply wins, so a later one does not reset the rows on show.
        if (list.rows) return;
        // A reply that is no array leaves rows empty, and the next showSelected asks again.
        list.rows = parseRanking(reply.text);
        if (&list == selected_) refill();
    };
    app_.server.post(list.endpoint, app_.server.signedForm(), whileAlive(onReply), requestOptions_);
}

void RankingTable::refill() {
    setRows({});
    scrollTo(0);
    if (selected_->rows) setRows(selected_->rows->size(), rowHeight);
}

void RankingTable::drawRow(Node& row, std::size_t index) const {
    const RankRow& player = playerAt(index);
    const bool own = player.UserId == app_.state.currentUser;
    const float size = own ? 24 : textSize_L;
    const Rect room = row.localBox().inset(padding, 0);
    const Rect badge = Rect::around(room.point(anchor::right), badgeSize, anchor::right);
    addRowBackground(row, RowPosition::Middle);
    app_.util.getBadge(row, badge, player.GlobalScore);
    // The score is drawn before the name, whose width depends on it: with the score's left edge at
    // 200 and the room starting at 10, the name gets 180 and ends 10 short of the score.
    const Text& score = row.add<Text>(
        figure(player.GlobalScore), badge.point(anchor::left) - Point{padding / 2, 0},
        TextStyle{
            .size = size, .weight = Weight::Bold, .colour = scoreColour, .anchor = anchor::right, .maxWidth = 80});
    row.add<Text>(fmt::format("{}: {}", index + 1, player.UserName), room.point(anchor::left),
                  TextStyle{.size = size,
                            .weight = own ? Weight::SemiBold : Weight::Regular,
                            .colour = colour::black,
                            .anchor = anchor::left,
                            .maxWidth = score.box().x - room.x - padding});
}

}  // namespace quibbix::stats
