/*
 * Keeps the display tree, in which parents own their children and a later child lies in front.
 * Moving and removing share one detach step, but only removal retires the node, so a moved one
 * keeps its handlers and its running transition. Places on the screen are not stored; they are
 * worked out from the ancestors when asked for.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <cmath>

#include "platform/display/easing.h"
#include "platform/display/stage.h"

namespace quibbix {

Node::Node(Stage& stage, const Rect& box) : stage_(stage), position_{box.x, box.y}, size_(box.size()) {}

void Node::invalidate() const {
    stage_.invalidate();
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    invalidate();
}

std::unique_ptr<Node> Node::detach() {
    // Needs a parent, which the callers check. The link is cleared here, before the node leaves
    // the list.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& n) { return n.get() == this; });
    auto self = std::move(*found);
    // The base of a reverse iterator lies one past its element, hence the step before converting.
    siblings.erase(std::next(found).base());
    invalidate();
    return self;
}

// Covers the whole subtree, because removed nodes stay in memory until the stage destroys them and
// their transitions must stop now.
void Node::retire() {
    endLifetime();
    stopTransition();
    for (const auto& child : children_) {
        child->retire();
    }
}

void Node::remove() {
    if (!parent_) return;
    retire();
    stage_.discard(detach());
}

void Node::clear() {
    while (!children_.empty()) {
        children_.back()->remove();
    }
}

void Node::moveInto(Node& parent) {
    if (parent_) parent.adopt(detach());
}

void Node::toFront() {
    if (parent_ && parent_->children_.back().get() != this) moveInto(*parent_);
}

void Node::setBox(const Rect& box) {
    setSize(box.size());
    setPosition(box.point(anchor_));
}

Placement Node::placeIn(const Placement& parent) const {
    // The box already includes the node's own scale, so only the parent's is applied here. The
    // children get the product: 2 and 0.5 make 1.
    const Rect onScreen = parent.toScreen(box());
    return {onScreen, parent.scale * scale_, parent.alpha * std::clamp(alpha_, 0.F, 1.F),
            clips_ ? parent.clip.intersection(onScreen) : parent.clip};
}

Placement Node::placement() const {
    return placeIn(parent_ ? parent_->placement() : Placement{});
}

Point Node::toLocal(Point onScreen) const {
    const Placement placed = placement();
    return (onScreen - placed.box.point(anchor::topLeft)) / placed.scale;
}

void Node::transition(Transition to) {
    Timers& timers = stage_.timers();
    auto step = [this, &timers, to = std::move(to), start = timers.now(), position = position_, scale = scale_,
                 alpha = alpha_] {
        const float done = progress(timers.now() - start, to.time);
        const float eased = easeInOut(done);
        if (to.position) setPosition(mix(position, *to.position, eased));
        if (to.scale) setScale(std::lerp(scale, *to.scale, eased));
        if (to.alpha) setAlpha(std::lerp(alpha, *to.alpha, eased));
        // The last step runs with a share of exactly 1, so the targets are reached before the
        // transition ends.
        if (done < 1) return;
        // Must come before the callback, which may start a new transition on this node that would
        // otherwise be cancelled.
        stopTransition();
        if (to.onComplete) to.onComplete();
    };
    transition_ = timers.everyFrame(whileAlive(std::move(step)));
}

void Node::onTap(Action action) {
    onTouch([this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && screenBox().contains(touch.point)) action();
        return true;
    });
}

void Node::blockTouches() {
    onTouch([](const Touch&) { return true; });
    onWheel([](const Wheel&) {});
}

}  // namespace quibbix
