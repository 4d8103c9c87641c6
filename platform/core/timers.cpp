/*
 * Keeps actions sorted by due time and runs one for each call of `runNextDue`. A repeating timer
 * is a single one that sets itself again while its subscription is held.
 */
#include "platform/core/timers.h"

namespace quibbix {

void Timers::after(Millis delay, Action action) {
    due_.emplace(now() + delay, std::move(action));
}

Subscription Timers::every(Millis period, Action action) {
    auto held = std::make_shared<Action>(std::move(action));
    // A period of 0 would be due again at once and could keep a loop over `runNextDue` from
    // ending.
    repeat(std::max(period, 1ms), held);
    return Subscription(std::move(held));
}

void Timers::repeat(Millis period, std::weak_ptr<Action> action) {
    after(period, [this, period, action = std::move(action)] {
        if (const auto held = action.lock()) {
            // Set before the action runs, and counted from now, so missed turns aren't made up.
            // `held` keeps the action alive even if it cancels its own subscription.
            repeat(period, action);
            (*held)();
        }
    });
}

bool Timers::runNextDue() {
    if (due_.empty() || due_.begin()->first > now()) return false;
    // Taken out before it is called, as the action may itself add timers.
    due_.extract(due_.begin()).mapped()();
    return true;
}

std::optional<Millis> Timers::nextDue() const {
    if (due_.empty()) return std::nullopt;
    return due_.begin()->first;
}

}  // namespace quibbix
