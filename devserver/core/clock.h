#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quibbix::devserver {

/// Seconds since the epoch.
using Time = std::int64_t;

constexpr Time hours(int count) {
    return Time{count} * 3600;
}

/// Year-month-day hours:minutes:seconds in local time, which is how the phone reads it.
std::string datetime(Time time);

class Clock {
public:
    /// With a time given, it moves only when it is advanced.
    explicit Clock(std::optional<Time> stoppedAt) : stoppedAt_(stoppedAt) {}

    [[nodiscard]] Time now() const;
    void advance(std::chrono::seconds by) { ahead_ += by.count(); }

private:
    std::optional<Time> stoppedAt_;
    std::atomic<Time> ahead_ = 0;
};

}  // namespace quibbix::devserver
