#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/core/clock.h"

namespace quibbix::devserver {

/// Holds pushes until their device polls for them, but only for a few seconds: later they would be stale news.
class PushHub {
public:
    explicit PushHub(const Clock& clock) : clock_(clock) {}

    void send(const std::string& token, const std::string& action, const std::string& message);

    /// Waits for the device's pushes and returns them as a JSON array, an empty one after 25 seconds.
    /// Only the newest poll of a device gets any, and only while `isConnected`.
    std::string await(const std::string& token, const std::function<bool()>& isConnected);

    /// Ends every wait, now and from now on.
    void close();

private:
    struct Push {
        std::string action;
        std::string message;
        Time sent;
    };
    struct Device {
        std::vector<Push> waiting;
        int newestPoll = 0;
    };

    void dropStale(Device& device) const;

    const Clock& clock_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Device> devices_;
    bool closed_ = false;
};

}  // namespace quibbix::devserver
