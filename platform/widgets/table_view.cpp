/*
 * Turns row heights into running tops, and searches those whenever the content moves for the rows
 * that the view now covers. Rows that left are removed, and rows that came are added and handed to
 * the renderer. New rows and a reload take the same path, after emptying what was shown.
 */
#include "platform/widgets/table_view.h"

#include <numeric>

namespace quibbix {

TableView::TableView(Stage& stage, const Rect& box, RowRenderer renderer)
    : ScrollView(stage, box), renderer_(std::move(renderer)) {}

void TableView::setRows(const std::vector<float>& heights) {
    // Heights of 40 and 60 give tops of 0, 40 and 100; the leading 0 is there from the start and
    // stays.
    tops_.resize(heights.size() + 1);
    std::partial_sum(heights.begin(), heights.end(), tops_.begin() + 1);
    // Under a resting finger the same index may be another record now.
    pressed_.reset();
    setContentHeight(tops_.back());
    reload();
}

void TableView::reload() {
    // Must be emptied along with the content, since contentMoved() skips the rows still listed
    // here.
    shown_.clear();
    content().clear();
    contentMoved();
}

std::size_t TableView::firstRowEndingBelow(float y) const {
    // Searches the bottoms. With tops 0, 40 and 100, a y of 40 gives row 1, and 100 or more gives
    // 2, the row count.
    return static_cast<std::size_t>(std::upper_bound(tops_.begin() + 1, tops_.end(), y) - tops_.begin()) - 1;
}

void TableView::contentMoved() {
    const std::size_t first = firstRowEndingBelow(-contentPosition());
    const std::size_t end = std::min(firstRowEndingBelow(size().height - contentPosition()) + 1, rowCount());
    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) entry.second->remove();
        return gone;
    });
    for (std::size_t index = first; index < end; ++index) {
        const Rect box{0, tops_[index], size().width, tops_[index + 1] - tops_[index]};
        if (box.empty() || shown_.contains(index)) continue;
        Node& row = content().add(box);
        shown_[index] = &row;
        renderer_(row, index);
    }
}

std::optional<std::size_t> TableView::rowAt(Point onScreen) const {
    const float y = content().toLocal(onScreen).y;
    // Below the last row the search would give an index that is no row.
    if (!screenBox().contains(onScreen) || y < 0 || y >= tops_.back()) return std::nullopt;
    return firstRowEndingBelow(y);
}

void TableView::onRowTap(std::function<void(std::size_t)> action) {
    onGesture([this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) pressed_ = rowAt(touch.point);
        if (pressed_ && touch.isTap() && !caughtInFlight()) action(*pressed_);
    });
}

}  // namespace quibbix
