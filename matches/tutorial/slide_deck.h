#pragma once

#include "platform/display/node.h"

namespace quibbix::matches {

/// The tutorial's pictures, side by side behind a frame that shows one of them. It ignores everything while they move.
class SlideDeck : public Container {
public:
    /// `onTurn` hears of a new slide, counted from 0, as soon as it starts to come in.
    SlideDeck(Stage& stage, const Rect& frame, float gap, std::function<void(std::size_t slide)> onTurn);

    void next();
    void previous();
    /// The touch may be anywhere on the screen.
    void swipe(const Touch& touch);

private:
    Point restPosition() const;
    float pullOf(const Touch& touch) const;
    void turnTo(std::size_t slide, float alreadyPulled);
    void comeToRest(Millis time);

    float pitch_;
    Node& strip_;
    std::function<void(std::size_t)> onTurn_;
    std::size_t current_ = 0;
    bool moving_ = false;
    std::optional<int> finger_;
};

}  // namespace quibbix::matches
