/*
 * Moves a single strip that holds all the pages, so that one of them fills the view. Touches pass
 * through isDragging to follow, which shifts the strip with the finger and leaves the choice of
 * page to letGo. Strip positions are worked out from current_, so show sets it first.
 */
#include "stats/statistics/pager.h"

namespace quibbix::stats {
namespace {

constexpr float dragFrom = 10;
constexpr Millis swipeTime = 150ms;

}  // namespace

Pager::Pager(Stage& stage, const Rect& box, float margin, std::function<void(std::size_t)> onShow)
    : Container(stage, box), pages_(add()), margin_(margin), onShow_(std::move(onShow)) {
    onIntercept([this](const Touch& touch) { return isDragging(touch); });
    onTouch([this](const Touch& touch) {
        if (isDragging(touch)) follow(touch);
        return true;
    });
}

Rect Pager::pageBox(std::size_t page) const {
    // With a box 340 wide and a margin of 20, pages are 300 wide and start at 0, 320 and 640.
    return {static_cast<float>(page) * (size().width - margin_), 0, size().width - 2 * margin_, size().height};
}

void Pager::show(std::size_t page, Millis time) {
    current_ = page;
    time > 0ms ? pages_.transition({.time = time, .position = positionFor(margin_)}) : place(margin_);
    onShow_(page);
}

bool Pager::isDragging(const Touch& touch) {
    // The first finger to travel more than 10 sideways owns the drag until follow releases it;
    // other fingers are ignored meanwhile.
    if (!finger_ && touch.phase == TouchPhase::Moved && std::abs(touch.travel().x) > dragFrom) finger_ = touch.finger;
    return finger_ == touch.finger;
}

void Pager::follow(const Touch& touch) {
    if (touch.over()) finger_.reset();
    if (touch.phase == TouchPhase::Cancelled) return place(margin_);
    place(touch.travel().x);
    if (touch.phase == TouchPhase::Ended) letGo(touch.travel().x);
}

void Pager::letGo(float leftEdge) {
    // In that same box a quarter is 85: the next page comes once the left edge is below -45, the
    // previous one once it is above 85.
    const float quarter = size().width / 4;
    const bool hasNext = current_ + 1 < pages_.children().size();
    if (hasNext && leftEdge + pageBox(current_).width < 3 * quarter) return show(current_ + 1, swipeTime);
    if (current_ > 0 && leftEdge > quarter) return show(current_ - 1, swipeTime);
    place(margin_);
}

void Pager::place(float leftEdge) {
    pages_.stopTransition();
    pages_.setPosition(positionFor(leftEdge));
}

}  // namespace quibbix::stats
