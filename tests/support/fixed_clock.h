#pragma once

#include "platform/core/clock.h"

namespace quibbix {

/// A clock that stands still at one second of the calendar.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t epochSeconds) : epochSeconds_(epochSeconds) {}

    Millis now() const override { return 0ms; }
    std::int64_t epochSeconds() const override { return epochSeconds_; }
    double processorSeconds() const override { return 0; }

private:
    std::int64_t epochSeconds_;
};

}  // namespace quibbix
