/*
 * Keeps a box of pushes in memory for each device token and hands them over by long polling. One
 * mutex guards all the boxes and one condition variable serves all the waits, so a push for any
 * device wakes every poll, and each then looks into its own box.
 */
#include "devserver/services/push_hub.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace quibbix::devserver {
namespace {

using namespace std::chrono_literals;

// The comparison is strict, so a push exactly this old is still delivered.
constexpr Time freshSeconds = 8;
constexpr auto longestPoll = 25s;
// A phone that has hung up should not keep its thread for the whole wait.
constexpr auto connectionCheck = 250ms;

}  // namespace

void PushHub::send(const std::string& token, const std::string& action, const std::string& message) {
    const std::scoped_lock lock(mutex_);
    // The box is made on first use, so a push may arrive before the device has ever polled.
    Device& device = devices_[token];
    dropStale(device);
    device.waiting.push_back({action, message, clock_.now()});
    changed_.notify_all();
}

std::string PushHub::await(const std::string& token, const std::function<bool()>& isConnected) {
    const auto deadline = std::chrono::steady_clock::now() + longestPoll;
    auto pushes = nlohmann::json::array();

    std::unique_lock lock(mutex_);
    // The reference outlasts the waits below, during which the lock is released: a map does not
    // move its elements, and no device is ever erased.
    Device& device = devices_[token];
    // A poll that was abandoned on its way here must not displace a living one.
    const int poll = isConnected() ? ++device.newestPoll : 0;
    dropStale(device);
    while (!closed_ && isConnected() && std::chrono::steady_clock::now() < deadline) {
        // A poll that a newer one has overtaken takes nothing and leaves the pushes to its
        // successor.
        if (poll == device.newestPoll && !device.waiting.empty()) {
            // The exchange empties the box under the lock, so no push is handed out twice.
            for (const Push& push : std::exchange(device.waiting, {})) {
                pushes.push_back({{"action", push.action}, {"message", push.message}});
            }
            break;
        }
        // Waiting releases the mutex, without which `send` could never get in.
        changed_.wait_for(lock, connectionCheck);
    }
    return pushes.dump();
}

void PushHub::close() {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

void PushHub::dropStale(Device& device) const {
    // Changes the box, so the caller must hold `mutex_`.
    std::erase_if(device.waiting, [now = clock_.now()](const Push& push) { return now - push.sent > freshSeconds; });
}

}  // namespace quibbix::devserver
