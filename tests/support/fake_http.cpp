/*
 * Keeps requests in memory and lets the test decide how each one ends. A sent request is recorded,
 * then goes to `ready_` if its endpoint has a standing answer and to `open_` if not; `finish`
 * moves it from there to `ready_`. Handlers run only in `deliverNext`, from the front of that
 * queue, and not within `send` or `reply`.
 */
#include "tests/support/fake_http.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/strings.h"

namespace quibbix {
namespace {

// "%41+b" becomes "A b". Each percent sign must be followed by two hex digits; the extra step of 2
// passes over them.
std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace

std::string endpointOf(std::string_view url) {
    url = url.substr(0, url.find('?'));
    return std::string(url.substr(url.rfind('/') + 1));
}

std::optional<std::string> FakeHttp::Sent::field(std::string_view key) const {
    for (const std::string& pair : split(method == Method::Post ? body : url.substr(url.find('?') + 1), '&')) {
        // The pairs are split before decoding, so an encoded ampersand stays inside its value. The
        // equals sign in the prefix keeps "id" from matching "idx=1".
        if (pair.starts_with(std::string(key) + '=')) return decode(std::string_view(pair).substr(key.size() + 1));
    }
    return std::nullopt;
}

void FakeHttp::answer(const std::string& endpoint, std::string body, int status) {
    standing_[endpoint] = {.status = status, .body = std::move(body)};
}

void FakeHttp::reply(std::string_view endpoint, std::string body, int status) {
    finish(endpoint, {.status = status, .body = std::move(body)});
}

void FakeHttp::finish(std::string_view endpoint, HttpResponse response) {
    const auto found = std::ranges::find(open_, endpoint, &Exchange::endpoint);
    if (found == open_.end()) throw std::runtime_error("no request is open to " + std::string(endpoint));
    // The response joins the exchange that already holds the handler, and the whole is moved out
    // before its emptied place is erased.
    found->response = std::move(response);
    ready_.push_back(std::move(*found));
    open_.erase(found);
}

std::size_t FakeHttp::open(std::string_view endpoint) const {
    return static_cast<std::size_t>(std::ranges::count(open_, endpoint, &Exchange::endpoint));
}

std::vector<FakeHttp::Sent> FakeHttp::sent(std::string_view endpoint) const {
    std::vector<Sent> found;
    std::ranges::copy_if(sent_, std::back_inserter(found), [&](const Sent& one) { return one.endpoint == endpoint; });
    return found;
}

FakeHttp::Sent FakeHttp::last(std::string_view endpoint) const {
    const auto all = sent(endpoint);
    if (all.empty()) throw std::runtime_error("nothing was sent to " + std::string(endpoint));
    return all.back();
}

std::vector<std::string> FakeHttp::endpoints() const {
    std::vector<std::string> names(sent_.size());
    std::ranges::transform(sent_, names.begin(), &Sent::endpoint);
    return names;
}

void FakeHttp::abandonAll() {
    open_.clear();
    ready_.clear();
}

const std::string& FakeHttp::record(HttpRequest request) {
    // Worked out before the request is moved away. The returned reference points into `sent_` and
    // holds only until that vector grows or is cleared.
    std::string endpoint = endpointOf(request.url);
    return sent_.emplace_back(Sent{std::move(request), std::move(endpoint)}).endpoint;
}

RequestId FakeHttp::send(HttpRequest request, Handler handler) {
    const RequestId id{++lastId_};
    const std::string& endpoint = record(std::move(request));
    if (const auto standing = standing_.find(endpoint); standing != standing_.end()) {
        // The standing answer is copied now, so a later `answer` or `hold` does not change what
        // this request gets.
        ready_.push_back({id, endpoint, std::move(handler), standing->second});
    } else {
        open_.push_back({id, endpoint, std::move(handler)});
    }
    return id;
}

// Both queues are searched, so an answered request can still be cancelled until it is delivered.
// Its handler is then dropped without a call.
void FakeHttp::cancel(RequestId id) {
    for (auto* exchanges : {&open_, &ready_}) {
        std::erase_if(*exchanges, [id](const Exchange& exchange) { return exchange.id == id; });
    }
}

HttpResponse FakeHttp::fetchBlocking(const HttpRequest& request) {
    const auto standing = standing_.find(record(request));
    // The caller is blocked and no `reply` could reach it, so a request without a standing answer
    // counts as timed out at once.
    return standing == standing_.end() ? HttpResponse{.failed = true, .timedOut = true} : standing->second;
}

bool FakeHttp::deliverNext() {
    if (ready_.empty()) return false;
    // Taken off the queue before its handler runs, because the handler may send or cancel requests
    // and so change `ready_`.
    const Exchange exchange = std::move(ready_.front());
    ready_.pop_front();
    exchange.handler(exchange.response);
    return true;
}

}  // namespace quibbix
