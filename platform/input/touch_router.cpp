/*
 * Follows each finger from the node that takes it until the touch is over. `begin` searches the
 * nodes under the point and stores a Contact; later phases go through `carryOn`, which asks the
 * watchers before the target and lets `handOver` move the touch outwards. Handlers may destroy
 * nodes or cancel touches at any point, so nodes are held weakly and checked again after a handler
 * has run.
 */
#include "platform/input/touch_router.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/display/node.h"

namespace quibbix {
namespace {

// Children go first and in reverse, so the last child is in front and a parent follows its
// descendants. A point outside the clip rules out the whole subtree; one outside the box rules out
// just this node, so children may stick out of it.
void collectUnder(Point point, Node& node, const Placement& parent, std::vector<Weak<Node>>& found) {
    if (!node.visible()) return;
    const Placement placed = node.placeIn(parent);
    if (!placed.clip.contains(point)) return;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collectUnder(point, **child, placed, found);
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

// Null counts as on show: it ends the climb above the root, and it lets a contact whose target is
// gone carry on for its watchers.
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
    // A handler may call `cancelAll` before this contact is in the map, where it would be missed.
    // A changed count reveals that, and the contact is cancelled as soon as it is stored.
    const unsigned cancellationsBefore = cancellations_;
    for (const Weak<Node>& node : nodesUnder(touch.point, root_)) {
        if (!node || !ask(node->touchHandler_, touch)) continue;
        // The handler took the touch but its node is gone, so there is nothing to follow and no
        // other node is asked.
        if (!node) return;
        Contact contact{node, {}, touch};
        for (Node* above = node->parent(); above; above = above->parent()) {
            if (above->interceptor_) contact.watchers.emplace_back(*above);
        }
        for (const Weak<Node>& watcher : contact.watchers) {
            if (watcher) ask(watcher->interceptor_, touch);
        }
        contacts_[touch.finger] = contact;
        if (cancellations_ != cancellationsBefore) cancel(contact);
        return;
    }
}

void TouchRouter::carryOn(Contact contact) {
    if (!isOnShow(contact.target.get())) contact.last.phase = TouchPhase::Cancelled;
    const Touch touch = contact.last;
    if (touch.over()) {
        // Erased before the handlers run, so that a `cancelAll` from inside one does not find this
        // touch again.
        contacts_.erase(touch.finger);
    } else {
        contacts_[touch.finger] = contact;
    }

    // Loops over a copy, since `handOver` replaces the list in `contact`.
    for (const auto watchers = contact.watchers; const Weak<Node>& watcher : watchers) {
        if (!watcher || !ask(watcher->interceptor_, touch) || touch.over()) continue;
        if (watcher) handOver(contact, *watcher.get());
        // A handler may have ended every touch.
        if (!contacts_.contains(touch.finger)) return;
    }
    if (contact.target) ask(contact.target->touchHandler_, touch);
}

void TouchRouter::handOver(Contact& contact, Node& watcher) {
    const Contact before = contact;
    // If the watchers are A, B, C and B intercepts, B becomes the target, C stays a watcher, and A
    // and the old target get a cancelled touch.
    const auto place = std::ranges::find(before.watchers, &watcher, &Weak<Node>::get);
    contact.target = watcher;
    contact.watchers.assign(std::next(place), before.watchers.end());
    // The interceptor may have ended the touch through `cancelAll`; a plain assignment by finger
    // would bring it back.
    if (const auto held = contacts_.find(contact.last.finger); held != contacts_.end()) held->second = contact;

    for (const Weak<Node>& inner : std::span(before.watchers.begin(), place)) {
        if (inner) ask(inner->interceptor_, cancelled(before.last));
    }
    if (before.target) ask(before.target->touchHandler_, cancelled(before.last));
}

void TouchRouter::cancel(Contact contact) {
    contact.last.phase = TouchPhase::Cancelled;
    carryOn(std::move(contact));
}

void TouchRouter::cancelAll() {
    ++cancellations_;
    while (!contacts_.empty()) {
        cancel(contacts_.begin()->second);
    }
}

void TouchRouter::dispatch(const Wheel& wheel) {
    for (const Weak<Node>& node : nodesUnder(wheel.point, root_)) {
        if (node->wheelHandler_) return node->wheelHandler_(wheel);
    }
}

}  // namespace quibbix
