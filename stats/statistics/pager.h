#pragma once

#include "platform/display/node.h"

namespace quibbix::stats {

/// Pages side by side, one of them in view. A sideways drag, also one that begins on a page's content, moves them.
class Pager : public Container {
public:
    /// Pages are a `margin` in from both sides of the box, and as far apart. `onShow` hears of every `show` and swipe.
    Pager(Stage& stage, const Rect& box, float margin, std::function<void(std::size_t page)> onShow);

    /// Where a page lies in `pages()`.
    Rect pageBox(std::size_t page) const;
    Node& pages() const { return pages_; }

    void show(std::size_t page, Millis time);

private:
    bool isDragging(const Touch& touch);
    void follow(const Touch& touch);
    void letGo(float leftEdge);
    void place(float leftEdge);
    Point positionFor(float leftEdge) const { return {leftEdge - pageBox(current_).x, 0}; }

    Node& pages_;
    float margin_;
    std::function<void(std::size_t)> onShow_;
    std::size_t current_ = 0;
    std::optional<int> finger_;
};

}  // namespace quibbix::stats
