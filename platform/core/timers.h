#pragma once

#include <map>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/listeners.h"

namespace quibbix {

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Millis now() const { return clock_.now(); }

    /// Runs the action once. Whoever may be gone by then wraps it in `whileAlive`.
    void after(Millis delay, Action action);
    Subscription every(Millis period, Action action);

    /// Frames run only while somebody listens, so let go as soon as nothing moves.
    Subscription everyFrame(Action action) { return frameListeners_.add(std::move(action)); }

    // For the main loop.
    bool runNextDue();
    void runFrame() const { frameListeners_.notify(); }
    bool wantsFrames() const { return !frameListeners_.empty(); }
    std::optional<Millis> nextDue() const;

private:
    void repeat(Millis period, std::weak_ptr<Action> action);

    const Clock& clock_;
    std::multimap<Millis, Action> due_;
    Listeners<void()> frameListeners_;
};

}  // namespace quibbix
