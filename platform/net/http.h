#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/clock.h"

namespace quibbix {

enum class Method { Get, Post };

struct HttpRequest {
    static constexpr Millis defaultTimeout = 30s;

    Method method = Method::Get;
    std::string url;
    std::string body;  ///< Sent as a form, unless a header says otherwise.
    std::vector<std::pair<std::string, std::string>> headers;
    Millis timeout = defaultTimeout;
    bool longPoll = false;  ///< Nobody waits for it, and it may stay open while the app sleeps.
};

struct HttpResponse {
    bool failed = false;  ///< No reply came: no connection, a time-out, or more bytes than we take.
    bool timedOut = false;
    int status = 0;
    std::string body;
};

enum class RequestId : std::uint64_t {};

class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// The handler runs later, on the app's thread; never from inside this call.
    virtual RequestId send(HttpRequest request, Handler handler) = 0;
    /// The handler will not run. Harmless for a request that is over.
    virtual void cancel(RequestId id) = 0;
    /// Holds up the whole app until the reply is in.
    virtual HttpResponse fetchBlocking(const HttpRequest& request) = 0;

    // For the main loop.
    enum class Activity { Idle, Listening, Busy };

    /// Busy while any request but a long poll is under way or waits to be delivered.
    virtual Activity activity() const = 0;
    /// Moves the transfers on and runs the handler of one that has ended; false when there was none.
    virtual bool deliverNext() = 0;
    /// Sleeps until a transfer can move on, at most that long.
    virtual void wait(Millis limit) = 0;
};

}  // namespace quibbix
