/*
 * Drives a live development server over HTTP and checks its pushes, port handling, device
 * registration, social login and charts. Accounts, requests and restarts come from the shared
 * fixture; a small subclass adds sending a push and holding a poll open on a second thread. The
 * tests judge by the status, the body or what the server printed.
 */
#include <future>

#include <httplib.h>

#include "tests/devserver/server_fixture.h"

namespace quibbix::devserver {
namespace {

using testing::HasSubstr;

class Services : public ServerTest {
protected:
    void push(const Account& from, const Account& to, const std::string& message) {
        post(from, "apn_test.php",
             {{"action", "matchRequest"}, {"message", message}, {"friendId", to.id}, {"silent", "false"}});
    }

    /// Returns once the server has begun to answer. The phone then hangs up, or waits for the rest.
    std::future<void> openPoll(bool hangUp) {
        std::promise<void> opened;
        // Taken before the promise moves into the lambda, which leaves nothing here to ask for a
        // future.
        std::future<void> open = opened.get_future();
        auto poll = std::async(std::launch::async, [url = server->baseUrl(), hangUp,
                                                    opened = std::move(opened)]() mutable {
            // A false return makes httplib drop the connection as soon as the headers are in.
            // Otherwise the call reads on until the server ends the reply.
            const auto onHeaders = [&](const httplib::Response&) {
                opened.set_value();
                return !hangUp;
            };
            httplib::Client(url).Get("/push/poll?token=bob", onHeaders, [](const char*, std::size_t) { return true; });
        });
        open.get();
        return poll;
    }
};

TEST_F(Services, OnlyFreshPushesReachTheLivingPoll) {
    const Account ann = signUp("ann");
    const Account bob = signUp("bob");
    // This login names no device, yet the pushes below must still reach the device bob that signUp
    // named.
    login("bob", {{"password", password}}, "");
    push(ann, bob, "stale");
    server->advanceClock(1min);
    // This poll has hung up before the next push, which must be kept for the living poll and not
    // be lost to the dead one.
    openPoll(true).get();
    push(ann, bob, "fresh");
    post(bob, "clear_device_id.php", {{"deviceId", "bob"}});
    push(ann, bob, "logged out");
    EXPECT_EQ(get("/push/poll?token=bob").body, R"([{"action":"matchRequest","message":"fresh"}])");
}

TEST_F(Services, APortIsNotSharedButIsFreeAgainAfterAStop) {
    EXPECT_THAT(
        [&] {
            DevServer({folder / "other", server->port()}, terminal);
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    // The future stays in a variable because the destructor of a std::async future waits for its
    // thread. The restart must therefore end the open poll, or the test would hang when it leaves
    // this scope.
    const std::future<void> waiting = openPoll(false);
    restart();
    EXPECT_EQ(get("/social/identities").decoded().size(), 3);
}

TEST_F(Services, ADeviceRegistersWithJson) {
    httplib::Client client(server->baseUrl());
    const auto statusOf = [&](const std::string& body) {
        return client.Post("/json/1.3/registerDevice", body, "application/json")->status;
    };
    EXPECT_EQ(
        statusOf(
            R"({"request":{"application":"A","push_token":"t","language":"en","hwid":"h","timezone":3600,"device_type":3}})"),
        200);
    EXPECT_EQ(statusOf(R"({"request":{}})"), 400);
    EXPECT_EQ(statusOf("{"), 400);
}

TEST_F(Services, ASocialTokenOutlivesARestartAndIsNeverPrinted) {
    const json identities = get("/social/identities").decoded();
    const std::string access =
        post("/social/login", {{"id", identities[0]["id"]}, {"app_id", "1"}}).decoded()["access_token"];
    restart();
    EXPECT_EQ(get("/social/graph/me?access_token=" + access).decoded(), identities[0]);
    EXPECT_EQ(get("/social/graph/me/friends?access_token=" + access).decoded()["data"],
              json({identities[1], identities[2]}));
    EXPECT_EQ(get("/social/graph/me?access_token=" + token).status, 401);
    EXPECT_TRUE(
        post("/social/dialog/feed", {{"name", "I won"}, {"access_token", access}}).decoded().contains("post_id"));
    EXPECT_THAT(terminal.str(), testing::AllOf(HasSubstr("I won"), testing::Not(HasSubstr(access))));
}

TEST_F(Services, AChartIsTwiceTheSizeAskedFor) {
    const auto chart = [&](const std::string& rest) {
        return get("/chart?chf=a%2Cs%2C000000%7Cbg%2Cs%2CFFFFFF&cht=lc&chco=008000&chts=000000%2C11%2E5&chtt=Medel&" +
                   rest);
    };
    const std::string png = chart("chs=320x400&chd=t%3A25%2C100&chxr=0%2C0%2C37%2E5").body;
    // A PNG has 8 bytes of signature and 4 of length before the IHDR tag, the width and the
    // height, both big-endian. 0x0280 is 640, twice 320, and 0x0320 is 800, twice 400. The length
    // is passed because the literal holds zero bytes.
    EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\x02\x80\0\0\x03\x20", 12));
    for (const char* bad :
         {"chs=99999x400&chd=t:1&chxr=0,0,9", "chs=320&chd=t:1&chxr=0,0,9", "chs=9x9&chd=t:&chxr=0,0,9",
          "chs=9x9&chd=t:nan&chxr=0,0,9", "chs=9x9&chd=t:1&chxr=0,0,0"}) {
        EXPECT_EQ(chart(bad).status, 400) << bad;
    }
}

}  // namespace

}  // namespace quibbix::devserver
