#pragma once

#include <map>

#include "app/net/reply.h"
#include "platform/core/listeners.h"
#include "platform/net/form.h"
#include "platform/net/http.h"

namespace quibbix {

class App;

/// The protocol's version.
inline constexpr int version = 7;

constexpr std::string_view flag(bool on) {
    return on ? "1" : "0";
}

enum class Waiting { Unseen, CornerSpinner, FullSpinner };

struct RequestOptions {
    Waiting waiting = Waiting::Unseen;  ///< Shown from the sending until the reply, the failure or the cancelling.
    bool tracked = false;               ///< `killAllNetworkRequests` cancels it.
    Millis timeout = HttpRequest::defaultTimeout;
    bool quiet = false;  ///< A failure raises no connection alert.
    Action onFailure;    ///< Runs before that alert. Like the alert, only while the reply handler's owner lives.
};

/// The frame of every request to the game server.
class GameServer {
public:
    explicit GameServer(App& app);

    /// The base URL.
    const std::string& address() const { return address_; }

    void post(std::string_view endpoint, const Form& body, ReplyHandler onReply, const RequestOptions& options = {});
    void postEncoded(std::string_view endpoint, std::string body, ReplyHandler onReply,
                     const RequestOptions& options = {});
    void get(std::string_view endpoint, const Form& query, ReplyHandler onReply, const RequestOptions& options = {});
    /// Nobody reads the reply, and a failure is only logged.
    void tell(std::string_view endpoint, const Form& body) { post(endpoint, body, {}, {.quiet = true}); }

    /// `userId` and `personalSecret`, as most bodies begin, and then the given fields.
    Form signedForm(const Form& rest = {}) const;
    /// The other usual body: `userId`, whom or what the request is about, and `personalSecret`.
    Form formAbout(FormField subject) const;

    void killAllNetworkRequests();

private:
    void send(std::string_view endpoint, HttpRequest request, ReplyHandler onReply, const RequestOptions& options);
    void showWaiting(Waiting waiting, bool shown);

    struct Tracked {
        RequestId id{};
        Waiting waiting = Waiting::Unseen;
    };

    App& app_;
    std::string address_;
    std::map<unsigned, Tracked> currentNetworkRequests_;  ///< By the order of sending.
    unsigned sent_ = 0;
};

}  // namespace quibbix
