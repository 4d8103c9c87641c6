#pragma once

#include <map>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/input/events.h"

namespace quibbix {

class Node;

/// Offers a new touch to the nodes under it, front to back. The first to take it has that finger's focus until the
/// finger lifts or an ancestor intercepts it.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : root_(root) {}

    void dispatch(TouchPhase phase, int finger, Point point, Millis time);
    void dispatch(const Wheel& wheel);

    /// Ends every touch under way, for when something comes between the finger and what it holds.
    void cancelAll();

private:
    struct Contact {
        Weak<Node> target;
        /// The target's intercepting ancestors, nearest first. They see the touch out even if the target goes.
        std::vector<Weak<Node>> watchers;
        Touch last;
    };

    void begin(const Touch& touch);
    void carryOn(Contact contact);
    void cancel(Contact contact);
    /// Gives the touch to the watcher that intercepted it, and cancels it for the nodes inside that one.
    void handOver(Contact& contact, Node& watcher);

    Node& root_;
    std::map<int, Contact> contacts_;
    unsigned cancellations_ = 0;
};

}  // namespace quibbix
