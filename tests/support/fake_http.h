#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "platform/net/http.h"

namespace quibbix {

/// A network that a test answers. Requests go by their endpoint, the last piece of their path. One without a standing
/// answer stays open until `reply` or `drop`. Answers are delivered at the driver's next `wait`.
class FakeHttp final : public Http {
public:
    struct Sent : HttpRequest {
        std::string endpoint;

        /// Decoded, from the body or the query.
        std::optional<std::string> field(std::string_view key) const;
    };

    /// Standing answers, for the requests to come.
    void answer(const std::string& endpoint, std::string body, int status = 200);
    void fail(const std::string& endpoint) { standing_[endpoint] = {.failed = true}; }
    void hold(const std::string& endpoint) { standing_.erase(endpoint); }

    /// These end the oldest open request, and throw when there is none.
    void reply(std::string_view endpoint, std::string body, int status = 200);
    void drop(std::string_view endpoint) { finish(endpoint, {.failed = true}); }
    /// The requests that are open now will be ended newest first.
    void reverseOrder() { std::ranges::reverse(open_); }

    std::size_t open(std::string_view endpoint) const;
    std::vector<Sent> sent(std::string_view endpoint) const;
    /// Throws when there is none.
    Sent last(std::string_view endpoint) const;
    /// Of all requests, in the order sent.
    std::vector<std::string> endpoints() const;
    void forgetSent() { sent_.clear(); }
    /// What was under way dies with the process.
    void abandonAll();

    RequestId send(HttpRequest request, Handler handler) override;
    void cancel(RequestId id) override;
    HttpResponse fetchBlocking(const HttpRequest& request) override;
    Activity activity() const override { return ready_.empty() ? Activity::Idle : Activity::Busy; }
    bool deliverNext() override;
    void wait(Millis /*limit*/) override {}

private:
    struct Exchange {
        RequestId id{};
        std::string endpoint;
        Handler handler;
        HttpResponse response;
    };

    const std::string& record(HttpRequest request);
    void finish(std::string_view endpoint, HttpResponse response);

    std::map<std::string, HttpResponse, std::less<>> standing_;
    std::vector<Sent> sent_;
    std::deque<Exchange> open_;
    std::deque<Exchange> ready_;
    std::uint64_t lastId_ = 0;
};

/// The last piece of an address's path.
std::string endpointOf(std::string_view url);

}  // namespace quibbix
