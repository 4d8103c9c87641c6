#include "platform/input/touch_router.h"

#include <ranges>
#include <vector>

#include "platform/display/node.h"

namespace quibbix {
namespace {

void collectUnder(Point point, Node& node, const Placement& parent, std::vector<Weak<Node>>& found) {
    if (!node.visible()) return;
    const Placement placed = node.placeIn(parent);
    if (!placed.clip.contains(point)) return;
    for (const auto& child : node.children() | std::views::reverse) {
        collectUnder(point, *child, placed, found);
    }
    if (placed.box.contains(point)) found.emplace_back(node);
}

/// Front to back.
std::vector<Weak<Node>> nodesUnder(Point point, Node& root) {
    std::vector<Weak<Node>> found;
    collectUnder(point, root, {.clip = root.box()}, found);
    return found;
}

/// Calls a copy, since a handler may replace itself.
bool ask(Node::TouchHandler handler, const Touch& touch) {  // NOLINT(performance-unnecessary-value-param)
    return handler && handler(touch);
}

Touch cancelled(Touch touch) {
    touch.phase = TouchPhase::Cancelled;
    return touch;
}

bool isOnShow(const Node* node) {
    return !node || (node->visible() && isOnShow(node->parent()));
}

}  // namespace

void TouchRouter::dispatch(TouchPhase phase, int finger, Point point, Millis time) {
    const auto known = contacts_.find(finger);
    if (known != contacts_.end()) {
        Contact contact = known->second;
        // A finger that begins twice has lost its end on the way.
        contact.last.phase = phase == TouchPhase::Began ? TouchPhase::Cancelled : phase;
        contact.last.point = point;
        contact.last.time = time;
        carryOn(contact);
    }
    if (phase == TouchPhase::Began) begin({phase, finger, point, point, time, time});
}

void TouchRouter::begin(const Touch& touch) {
    const unsigned cancellationsBefore = cancellations_;
    for (const Weak<Node>& node : nodesUnder(touch.point, root_)) {
        if (!node || !ask(node->touchHandler_, touch)) continue;
        if (!node) return;
        for (Node* above = node->parent(); above; above = above->parent()) {
            ask(above->interceptor_, touch);
        }
        contacts_[touch.finger] = {node, touch};
        if (cancellations_ != cancellationsBefore) carryOn({node, cancelled(touch)});
        return;
    }
}

void TouchRouter::carryOn(Contact contact) {
    Node* target = contact.target.get();
    if (!target || !isOnShow(target)) contact.last.phase = TouchPhase::Cancelled;
    const Touch touch = contact.last;
    if (touch.over()) {
        contacts_.erase(touch.finger);
    } else {
        contacts_[touch.finger] = contact;
    }
    if (!target) return;

    for (Node* above = target->parent(); above; above = above->parent()) {
        if (!ask(above->interceptor_, touch) || touch.over()) continue;
        for (Node* below = target->parent(); below && below != above; below = below->parent()) {
            ask(below->interceptor_, cancelled(touch));
        }
        ask(target->touchHandler_, cancelled(touch));
        target = above;
        contacts_[touch.finger].target = *target;
    }
    ask(target->touchHandler_, touch);
}

void TouchRouter::cancelAll() {
    ++cancellations_;
    while (!contacts_.empty()) {
        const Contact& contact = contacts_.begin()->second;
        carryOn({contact.target, cancelled(contact.last)});
    }
}

void TouchRouter::dispatch(const Wheel& wheel) {
    for (const Weak<Node>& node : nodesUnder(wheel.point, root_)) {
        if (node->wheelHandler_) return node->wheelHandler_(wheel);
    }
}

}  // namespace quibbix
