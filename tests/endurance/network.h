#pragma once

#include <list>
#include <optional>

#include "platform/net/http.h"

namespace quibbix::endurance {

/// Asks the real server, and waits however long a busy machine takes.
HttpResponse fetchNow(HttpRequest request);

/// A network in which nothing depends on real time. A request travels to the server and its reply back, each for a
/// number of ticks. A long poll is never answered.
class Network final : public Http {
public:
    std::function<HttpResponse(const HttpRequest&)> answer = fetchNow;
    std::function<int()> travelTicks = [] { return 0; };

    void tick();
    /// Whatever is under way arrives at the driver's next wait.
    void hurry();
    /// What was under way dies with the process.
    void abandonAll() { underWay_.clear(); }

    RequestId send(HttpRequest request, Handler handler) override;
    void cancel(RequestId id) override;
    HttpResponse fetchBlocking(const HttpRequest& request) override { return answer(request); }
    Activity activity() const override;
    bool deliverNext() override;
    void wait(Millis /*limit*/) override {}

private:
    struct Exchange {
        RequestId id{};
        HttpRequest request;
        Handler handler;
        int ticksLeft = 0;
        std::optional<HttpResponse> response;

        bool isDue() const { return ticksLeft <= 0; }
    };

    std::list<Exchange> underWay_;
    std::uint64_t lastId_ = 0;
};

}  // namespace quibbix::endurance
