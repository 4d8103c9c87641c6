/*
 * Draws a game of several players as a ranking chart above a scrolling list of round bars, each
 * bar split by points. A useful reply is parsed into players ordered by total, and a player's rank
 * in that order picks the colour in the chart and in the bars alike. Both are redrawn from scratch
 * on each such reply. Touching a segment raises it, and a release on it opens that play's layout
 * or refuses it, depending on whether the viewer has played the round.
 */
#include "matches/overview/multi_player/multi_match_overview.h"

#include <fmt/core.h>

#include "app/ui/controls.h"
#include "matches/overview/multi_player/proportions.h"

namespace quibbix::matches {
namespace {

constexpr std::size_t colourCount = 6;
constexpr float nameWidth = 100;
constexpr float chartTop = 10;
constexpr float scrollSlop = 10;

std::string colourOf(std::size_t rank) {
    return fmt::format("images/colorSlides/{}.png", rank + 1);
}

template <class Item, class Projection>
auto mapped(std::span<const Item> items, Projection projection) {
    // Decayed, because a member pointer such as &Play::points yields a reference, which a vector
    // cannot hold.
    std::vector<std::decay_t<std::invoke_result_t<Projection, const Item&>>> results;
    std::ranges::transform(items, std::back_inserter(results), projection);
    return results;
}

}  // namespace

void MultiMatchOverview::build() {
    addUnderline(view(), chartTop);
    // A node of its own lets drawChart clear the ranking without touching the list or the buttons.
    chart_ = &view().add(layout.screen);
    list->setSlop(scrollSlop);
}

bool MultiMatchOverview::showRounds(std::string_view reply, bool /*isReload*/) {
    const auto game = parsePlayerRounds(reply);
    if (!game) return false;

    auto next = game->nextRound(state.currentUser);
    actionButton->setVisible(next.has_value());
    offerRound(std::move(next));

    // Players past colourCount have no colour and are left out of the drawing, while nextRound
    // above has still counted them.
    const auto players = std::span(game->players).first(std::min(game->players.size(), colourCount));
    const std::size_t ownRounds = game->numOwnPlayedRounds(state.currentUser);
    drawChart(players);
    list->setLocked(entry.isHistory);
    list->show(multiplayerRounds, [&](Node& row, const Rect& bar, std::size_t round) {
        const auto plays = mapped(players, [round](const Contender& player) { return player.play(round); });
        drawRound(row, bar, plays, round < ownRounds);
    });
    return true;
}

void MultiMatchOverview::drawChart(std::span<const Contender> players) {
    const float chartBottom = places.head.bottom() - 2;
    const Rect area = Rect{places.head.x, chartTop, places.head.width, chartBottom - chartTop}.inset(0, 5);
    const auto lengths = chartLengths(mapped(players, &Contender::total));
    const auto fontOf = [this](std::size_t rank) { return Font{rank == 0 && entry.isHistory ? textSize_L : 14}; };

    const auto count = static_cast<float>(players.size());
    const float filled = fontOf(0).lineHeight() + (count - 1) * fontOf(1).lineHeight();
    // At most 10, and less when the bars nearly fill the area: 76 filled out of 100 leaves six
    // players gaps of 4.
    const float gap = std::min(10.F, (area.height - filled) / count);
    float top = area.centre().y - (filled + (count - 1) * gap) / 2;

    chart_->clear();
    for (std::size_t rank = 0; rank < players.size(); ++rank) {
        const Font font = fontOf(rank);
        const Rect bar{area.x + nameWidth, top, 0.4F * layout.width * lengths[rank], font.lineHeight()};
        const Point totalAt = bar.point(anchor::right) + Point{layout.margin, 0};
        TextStyle style{.size = font.size, .weight = Weight::SemiBold, .anchor = anchor::left};
        style.maxWidth = nameWidth - layout.margin;
        chart_->add<Text>(players[rank].UserName, Point{area.x, totalAt.y}, style);
        chart_->add<Image>(colourOf(rank), bar, artSlice);
        style.size = 14;
        style.maxWidth = layout.width - layout.margin - totalAt.x;
        chart_->add<Text>(std::to_string(players[rank].total()), totalAt, style);
        top += bar.height + gap;
    }
    addUnderline(*chart_, chartBottom);
}

void MultiMatchOverview::drawRound(Node& row, const Rect& bar, std::span<const Play> plays, bool earned) {
    const auto widths = segmentWidths(mapped(plays, &Play::points));
    float from = 0;
    // The step adds the width just drawn before rank moves on, so widths of 0.5, 0.3 and 0.2 start
    // at 0, 0.5 and 0.8.
    for (std::size_t rank = 0; rank < plays.size(); from += widths[rank++]) {
        const Play& play = plays[rank];
        auto& segment = row.add<BarShare>(bar, from, from + widths[rank], colourOf(rank));
        segment.face().add<Text>(
            play.played ? std::to_string(play.points) : "-", segment.localBox().centre(),
            TextStyle{.size = textSize_S, .weight = Weight::SemiBold, .maxWidth = segment.size().width - 3});
        // The handler copies play, since the plays it comes from are gone once the row is drawn.
        segment.onTouch([this, &segment, play, earned](const Touch& touch) {
            onSegmentTouch(segment, touch, play, earned);
            return true;
        });
    }
}

void MultiMatchOverview::onSegmentTouch(BarShare& segment, const Touch& touch, const Play& play, bool earned) {
    if (touch.phase == TouchPhase::Began) return highlight(segment);
    const bool strayed = std::abs(touch.travel().y) > scrollSlop;
    if (!touch.over() && !strayed) return;

    // Worked out before highlight({}) empties highlighted_. A touch that strayed has lost its
    // highlight already, so coming back to the segment before release does not choose it.
    const bool chosen = touch.phase == TouchPhase::Ended && !strayed && highlighted_.get() == &segment &&
                        segment.screenBox().contains(touch.point);
    highlight({});
    if (chosen && play.layout) earned ? showLayout(play) : refuseLayout();
}

void MultiMatchOverview::highlight(Weak<BarShare> segment) {
    if (highlighted_) highlighted_->setRaised(false);
    highlighted_ = std::move(segment);
    if (highlighted_) highlighted_->setRaised(true);
}

}  // namespace quibbix::matches
