/*
 * Simulates a network whose delays are counted in ticks. send() queues an exchange, tick() brings
 * it closer, and deliverNext() moves the first due one a leg further: to the server, then back to
 * its handler. Only due exchanges count as activity.
 */
#include "tests/endurance/network.h"

#include <algorithm>

#include "platform/net/curl_http.h"

namespace quibbix::endurance {

HttpResponse fetchNow(HttpRequest request) {
    request.timeout = 10min;
    return makeCurlHttp()->fetchBlocking(request);
}

void Network::tick() {
    for (Exchange& exchange : underWay_) {
        --exchange.ticksLeft;
    }
}

void Network::hurry() {
    for (Exchange& exchange : underWay_) {
        exchange.ticksLeft = 0;
    }
}

RequestId Network::send(HttpRequest request, Handler handler) {
    const RequestId id{++lastId_};
    // A long poll gets an id but is not stored, so it never makes the network busy.
    if (!request.longPoll) underWay_.push_back({id, std::move(request), std::move(handler), travelTicks()});
    return id;
}

void Network::cancel(RequestId id) {
    underWay_.remove_if([id](const Exchange& exchange) { return exchange.id == id; });
}

Http::Activity Network::activity() const {
    return std::ranges::any_of(underWay_, &Exchange::isDue) ? Activity::Busy : Activity::Idle;
}

// With travel times of 2 and 0, the server is asked after two ticks and the next call hands over
// the reply.
bool Network::deliverNext() {
    const auto due = std::ranges::find_if(underWay_, &Exchange::isDue);
    if (due == underWay_.end()) return false;
    if (!due->response) {
        due->response = answer(due->request);
        due->ticksLeft = travelTicks();
        return true;
    }
    const Handler handler = std::move(due->handler);
    const HttpResponse response = std::move(*due->response);
    // Erased before the handler runs, since that may send or cancel and so change the list.
    underWay_.erase(due);
    handler(response);
    return true;
}

}  // namespace quibbix::endurance
