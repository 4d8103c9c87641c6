/*
 * Tests the curl client against servers on this machine. The fixture runs a server with a few
 * fixed paths, and fetch() sends a request, then delivers replies until the client is no longer
 * busy. Two tests use a second server that counts requests and drops connections, to show that a
 * request is neither lost nor sent twice. The last ones look at the order of handlers, cancelling
 * and long polls.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/net/curl_http.h"
#include "platform/net/form.h"
#include "tests/platform/keep_alive_server.h"
#include "tests/platform/local_server.h"

namespace quibbix {
namespace {

using httplib::Request;
using httplib::Response;

struct Web : testing::Test {
    // Holds back the replies of /silent. It is declared before the server so that it outlives it.
    std::promise<void> testOver;
    LocalServer server;
    std::unique_ptr<Http> http = makeCurlHttp();

    Web() {
        server.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Content-Type") + '|' + request.get_header_value("Expect") + '|' +
                            request.body;
        });
        server.Get("/bytes/(\\d+)", [](const Request& request, Response& response) {
            response.body.assign(std::stoul(request.matches[1]), '\0');
        });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        // The future can be taken from the promise only once, so it is shared: the handler can
        // then be copied and serve several requests.
        server.Get("/silent", [over = testOver.get_future().share()](const Request&, Response&) { over.wait(); });
        server.start();
    }

    // Lets waiting handlers return before the members are destroyed; otherwise they would wait for
    // a promise that is still to be kept.
    ~Web() override { testOver.set_value(); }

    void finish() {
        while (http->activity() == Http::Activity::Busy) {
            if (!http->deliverNext()) http->wait(100ms);
        }
    }

    HttpResponse fetch(const HttpRequest& request) {
        // A status that no reply has, so the check after send() shows that the handler is not
        // called from within it, even when the request fails at once.
        HttpResponse reply{.status = -1};
        http->send(request, [&](const HttpResponse& response) { reply = response; });
        EXPECT_EQ(reply.status, -1);
        finish();
        return reply;
    }
};

TEST_F(Web, PostsAFormUnlessAHeaderSaysOtherwise) {
    HttpRequest request{Method::Post, server.url("/echo"), encodeForm({{"a b", "å&=+~\n"}, {"n", -7}, {"e", ""}})};
    // The empty middle part shows that no Expect header was sent. In the body a space becomes a
    // plus, å its two bytes C3 A5, and the tilde stays.
    EXPECT_EQ(fetch(request).body, "application/x-www-form-urlencoded||a+b=%C3%A5%26%3D%2B~%0A&n=-7&e=");
    request.headers = {{"Content-Type", "application/json"}};
    // For a large body curl would by itself ask leave with an Expect header and wait for the
    // answer.
    for (const std::size_t size : {0, 2'000'000}) {
        request.body.assign(size, '\0');
        // Compared inside EXPECT_TRUE so that a failure does not print two million bytes.
        EXPECT_TRUE(fetch(request).body == "application/json||" + request.body) << size;
    }
}

TEST_F(Web, AnErrorStatusIsAReplyButSilenceIsNot) {
    const HttpResponse missing = fetch({.url = server.url("/nothing")});
    EXPECT_FALSE(missing.failed);
    EXPECT_EQ(missing.status, 404);
    const HttpResponse silent = fetch({.url = server.url("/silent"), .timeout = 20ms});
    EXPECT_TRUE(silent.failed && silent.timedOut);
    // Nothing is expected to listen on port 1, so the connection is refused at once, which is a
    // failure but no timeout.
    const HttpResponse refused = fetch({.url = "http://127.0.0.1:1/"});
    EXPECT_TRUE(refused.failed && !refused.timedOut);
}

TEST_F(Web, ARequestLeavesOnceThoughTheConnectionItWentOutOnDies) {
    for (const Method method : {Method::Post, Method::Get}) {
        KeepAliveServer keeper(10s);
        EXPECT_EQ(fetch({.url = keeper.url()}).body, "ok");
        // The next request goes out on the connection kept from the first, is read, and gets no
        // answer. curl would normally try again on a new connection, which would make the count 3
        // and could post a message twice.
        keeper.hangUpAfterReading();
        EXPECT_TRUE(fetch({.method = method, .url = keeper.url(), .body = "message=hi"}).failed);
        EXPECT_EQ(keeper.received(), 2) << (method == Method::Post ? "POST" : "GET");
    }
}

TEST_F(Web, AConnectionThatTheServerClosedWhileIdleCostsNoRequest) {
    const KeepAliveServer keeper(50ms);
    EXPECT_EQ(fetch({.url = keeper.url()}).body, "ok");
    // Well past the 50 ms after which the server closes an idle connection, so the second request
    // needs a new one.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(fetch({.method = Method::Post, .url = keeper.url(), .body = "message=hi"}).body, "ok");
    EXPECT_EQ(keeper.received(), 2);
}

TEST_F(Web, TakesSixteenMebibytesAndNoMore) {
    // 16 * 1024 * 1024 = 16777216 bytes still pass, and one more fails.
    EXPECT_EQ(http->fetchBlocking({.url = server.url("/bytes/16777216")}).body.size(), 16777216U);
    EXPECT_TRUE(fetch({.url = server.url("/bytes/16777217")}).failed);
}

TEST_F(Web, GoesNowhereButTheWeb) {
    EXPECT_EQ(fetch({.url = server.url("/go?to=/bytes/3")}).body.size(), 3U);
    // A file address is refused both when asked for directly and when a server redirects to it.
    for (const std::string& url : {std::string("file:///etc/hostname"), server.url("/go?to=file:///etc/hostname")}) {
        EXPECT_TRUE(fetch({.url = url}).failed) << url;
    }
}

TEST_F(Web, ThisMachineIsNeverReachedThroughAProxy) {
    // A proxy that cannot answer, with an exception for another host only. The request succeeds
    // only if the client leaves the proxy out for this machine by itself.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "quibbix.example", 1);
    EXPECT_EQ(fetch({.url = server.url("/bytes/1")}).status, 200);
}

TEST_F(Web, AHandlerMaySendAndCancel) {
    int calls = 0;
    std::vector<RequestId> ids(3);
    // Refused on the spot, so all three have ended by the time the first is delivered.
    for (RequestId& sent : ids) {
        sent = http->send({.url = "nothing://"}, [&](const HttpResponse&) {
            // The first handler cancels its own request and the two that have ended but are not
            // yet delivered. Their handlers must then stay silent, so just one new request is sent
            // and counted.
            for (const RequestId id : ids) {
                http->cancel(id);
            }
            http->send({.url = server.url("/bytes/1")}, [&](const HttpResponse&) { ++calls; });
        });
    }
    finish();
    EXPECT_EQ(calls, 1);
}

TEST_F(Web, NobodyWaitsForALongPoll) {
    // The poll stays open, yet the fetch below returns, because an open poll makes the client
    // listening and not busy.
    const RequestId poll = http->send({.url = server.url("/silent"), .longPoll = true}, {});
    EXPECT_EQ(fetch({.url = server.url("/bytes/1")}).status, 200);
    EXPECT_EQ(http->activity(), Http::Activity::Listening);
    http->cancel(poll);
    EXPECT_EQ(http->activity(), Http::Activity::Idle);
}

}  // namespace
}  // namespace quibbix
