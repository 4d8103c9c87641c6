#pragma once

#include <chrono>
#include <cstdint>

namespace quibbix {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Clock {
public:
    virtual ~Clock() = default;

    /// The millisecond timer: time since the launch. It runs on while the app is suspended.
    virtual Millis now() const = 0;
    virtual std::int64_t epochSeconds() const = 0;
    virtual double processorSeconds() const = 0;
};

}  // namespace quibbix
