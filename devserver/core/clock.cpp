#include "devserver/core/clock.h"

#include <fmt/chrono.h>

namespace quibbix::devserver {

std::string datetime(Time time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(time));
}

Time Clock::now() const {
    return stoppedAt_.value_or(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())) + ahead_;
}

}  // namespace quibbix::devserver
