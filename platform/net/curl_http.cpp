/*
 * Sends HTTP requests through libcurl, side by side and without blocking, apart from
 * `fetchBlocking`. `send` stores a Transfer in `open_` and adds its handle to the multi handle;
 * `deliverNext` moves the transfers on, queues the finished ones in `ended_` and runs at most one
 * handler per call. A finished request stays in `open_` until it is delivered, so `activity` still
 * counts it. Nothing here locks, so calls must not overlap between threads.
 */
#include "platform/net/curl_http.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <new>

#include <curl/curl.h>

#include "platform/system/late_library.h"

namespace quibbix {
namespace {

constexpr const char* curl = "libcurl.so.4";
QUIBBIX_LOAD_ON_CALL(curl, curl_easy_cleanup);
QUIBBIX_LOAD_ON_CALL(curl, curl_easy_getinfo);
QUIBBIX_LOAD_ON_CALL(curl, curl_easy_init);
QUIBBIX_LOAD_ON_CALL(curl, curl_easy_perform);
QUIBBIX_LOAD_ON_CALL(curl, curl_easy_setopt);
QUIBBIX_LOAD_ON_CALL(curl, curl_global_init);
QUIBBIX_LOAD_ON_CALL(curl, curl_multi_add_handle);
QUIBBIX_LOAD_ON_CALL(curl, curl_multi_cleanup);
QUIBBIX_LOAD_ON_CALL(curl, curl_multi_info_read);
QUIBBIX_LOAD_ON_CALL(curl, curl_multi_init);
QUIBBIX_LOAD_ON_CALL(curl, curl_multi_perform);
QUIBBIX_LOAD_ON_CALL(curl, curl_multi_poll);
QUIBBIX_LOAD_ON_CALL(curl, curl_multi_remove_handle);
QUIBBIX_LOAD_ON_CALL(curl, curl_slist_append);
QUIBBIX_LOAD_ON_CALL(curl, curl_slist_free_all);

// 16 MiB, or 16,777,216 bytes; `receive` turns down the piece that would go past it.
constexpr std::size_t largestReply = std::size_t{16} << 20;
constexpr long mostRedirects = 5;
constexpr const char* protocols = "http,https";

/// The desktop's own exceptions to its proxy, and this machine.
std::string hostsWithoutProxy() {
    // The lower-case variable wins when both are set, even if it is empty.
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    // curl takes `*` as a wildcard only when it stands alone, so it must not be joined to the
    // local names.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// One request, and as much of its reply as has come.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        if (!easy_) throw std::bad_alloc();
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        // Each request has a connection of its own, so that it leaves once: curl sends a request again, unasked, when
        // the kept-alive connection that it went out on dies before the reply.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        // To curl, no time at all means no limit.
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(request.timeout, 1ms).count()));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, &body_);
        // The size has to come first: curl copies that many bytes when it is given the body, and
        // without a size it would stop at the first zero byte.
        if (request.method == Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // A header without a value removes curl's own, so a large post does not pause for a 100
        // Continue.
        addHeader("Expect:");
        for (const auto& [name, value] : request.headers) {
            addHeader(std::string(name).append(": ").append(value));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    // curl holds the address of `body_`, so a transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy() const { return easy_.get(); }

    // Only an error from curl counts as failed: a 404 comes back with its status and body. Call it
    // once, since the body is moved out.
    HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK) return {.failed = true, .timedOut = result == CURLE_OPERATION_TIMEDOUT};
        long status = 0;
        curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body_)};
    }

private:
    // Runs once for each piece of the reply. The error value makes curl give up the transfer,
    // which `finish` then reports as failed.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > largestReply) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(easy(), option, value); }
    // Appending returns the head of the list, so ownership is released for the call and taken back
    // with the result.
    void addHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    std::string body_;
    std::unique_ptr<curl_slist, decltype(curl_slist_free_all)> headers_;
    // Declared last and so destroyed first: curl does not copy the header list, which has to
    // outlive the handle.
    std::unique_ptr<CURL, decltype(curl_easy_cleanup)> easy_{curl_easy_init()};
};

class CurlHttp final : public Http {
public:
    // Requests still open are dropped without running their handlers, and each handle leaves the
    // multi handle before it is cleaned up.
    ~CurlHttp() override {
        while (!open_.empty()) {
            cancel(open_.begin()->first);
        }
    }

    RequestId send(HttpRequest request, Handler handler) override {
        const RequestId id{++lastId_};
        const Open& open = open_.try_emplace(id, request, std::move(handler)).first->second;
        curl_multi_add_handle(multi(), open.transfer.easy());
        return id;
    }

    void cancel(RequestId id) override {
        // A request that has ended but is not delivered must leave the queue too, or `deliverNext`
        // would look up an id that `open_` no longer has.
        std::erase_if(ended_, [id](const Ended& ended) { return ended.id == id; });
        // The extracted entry lives until the end of this statement, so the handle is removed
        // before its Transfer frees it. An unknown id extracts nothing.
        if (const auto open = open_.extract(id)) curl_multi_remove_handle(multi(), open.mapped().transfer.easy());
    }

    // Works on a handle outside the multi handle, so the open requests are not moved on meanwhile
    // and no handler runs.
    HttpResponse fetchBlocking(const HttpRequest& request) override {
        Transfer transfer(request);
        return transfer.finish(curl_easy_perform(transfer.easy()));
    }

    Activity activity() const override {
        if (open_.empty()) return Activity::Idle;
        const bool awaited = std::ranges::any_of(open_, [](const auto& entry) { return !entry.second.longPoll; });
        return awaited ? Activity::Busy : Activity::Listening;
    }

    bool deliverNext() override {
        if (open_.empty()) return false;
        moveOn();
        if (ended_.empty()) return false;
        // Copied, because `cancel` below erases the entry from the queue.
        const Ended ended = ended_.front();
        Open& open = open_.at(ended.id);
        const HttpResponse response = open.transfer.finish(ended.result);
        const Handler handler = std::move(open.handler);
        // Off the books first: the handler may send and cancel as it likes.
        cancel(ended.id);
        if (handler) handler(response);
        return true;
    }

    void wait(Millis limit) override {
        // A reply is already waiting for `deliverNext`, and sleeping would only hold it up.
        if (!ended_.empty()) return;
        // curl takes the limit as an int; a negative one becomes 0, which does not sleep.
        const auto millis = std::clamp<Millis::rep>(limit.count(), 0, std::numeric_limits<int>::max());
        curl_multi_poll(multi(), nullptr, 0, static_cast<int>(millis), nullptr);
    }

private:
    struct Open {
        Open(const HttpRequest& request, Handler handler)
            : transfer(request), handler(std::move(handler)), longPoll(request.longPoll) {}

        Transfer transfer;
        Handler handler;
        bool longPoll;
    };

    struct Ended {
        RequestId id;
        CURLcode result;
    };

    /// Made for the first request, so that the launch does not wait for the TLS library.
    CURLM* multi() {
        if (!multi_) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi_.reset(curl_multi_init());
        }
        return multi_.get();
    }

    void moveOn() {
        int count = 0;
        curl_multi_perform(multi(), &count);
        // The message names only the easy handle, so the id is found by comparing it with each
        // open transfer.
        while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
            for (const auto& [id, open] : open_) {
                if (open.transfer.easy() == message->easy_handle) ended_.push_back({id, message->data.result});
            }
        }
    }

    std::unique_ptr<CURLM, decltype(curl_multi_cleanup)> multi_;
    std::map<RequestId, Open> open_;
    std::deque<Ended> ended_;
    std::uint64_t lastId_ = 0;
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp() {
    return std::make_unique<CurlHttp>();
}

}  // namespace quibbix
