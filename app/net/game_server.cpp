/*
 * Builds the requests to the game server and sees each one through to its end. `post`,
 * `postEncoded` and `get` differ only in how they form the request; all meet in `send`, which
 * shows the waiting sign, sends, and leaves a callback that hides the sign and passes on the reply
 * or the failure. Tracked requests are also kept in a map by serial number, so that they can be
 * cancelled together.
 */
#include "app/net/game_server.h"

#include "app/app.h"
#include "platform/core/log.h"

namespace quibbix {

// The address is read once, so a later change of the setting does not reach this object.
GameServer::GameServer(App& app) : app_(app), address_(app.setting("server")) {}

void GameServer::post(std::string_view endpoint, const Form& body, ReplyHandler onReply,
                      const RequestOptions& options) {
    postEncoded(endpoint, encodeForm(body), std::move(onReply), options);
}

void GameServer::postEncoded(std::string_view endpoint, std::string body, ReplyHandler onReply,
                             const RequestOptions& options) {
    send(endpoint, {.method = Method::Post, .url = fmt::format("{}/{}", address_, endpoint), .body = std::move(body)},
         std::move(onReply), options);
}

void GameServer::get(std::string_view endpoint, const Form& query, ReplyHandler onReply,
                     const RequestOptions& options) {
    send(endpoint, {.url = fmt::format("{}/{}?{}", address_, endpoint, encodeForm(query))}, std::move(onReply),
         options);
}

Form GameServer::signedForm(const Form& rest) const {
    Form form{{"userId", app_.state.currentUser}, {"personalSecret", app_.state.personalSecret}};
    form.insert(form.end(), rest.begin(), rest.end());
    return form;
}

Form GameServer::formAbout(FormField subject) const {
    return {{"userId", app_.state.currentUser}, std::move(subject), {"personalSecret", app_.state.personalSecret}};
}

void GameServer::send(std::string_view endpoint, HttpRequest request, ReplyHandler onReply,
                      const RequestOptions& options) {
    // The callback needs a key for the map before the platform has given out its request id, hence
    // a number of our own.
    const unsigned serial = ++sent_;
    request.timeout = options.timeout;
    showWaiting(options.waiting, true);

    // The spinner count is read after `showWaiting`, so that this request's own spinner is not
    // taken for a later screen's.
    auto finish = [this, serial, options, spinnerLoads = app_.util.spinnerLoads(), endpoint = std::string(endpoint),
                   onReply = std::move(onReply)](const HttpResponse& response) {
        // Does nothing for an untracked request. It comes before the handler runs, so a handler
        // that calls `killAllNetworkRequests` does not cancel the request it is answering.
        currentNetworkRequests_.erase(serial);
        // A screen that has gone must not leave its spinner turning, nor end that of the next.
        if (!onReply.abandoned() || spinnerLoads == app_.util.spinnerLoads()) showWaiting(options.waiting, false);
        if (onReply.abandoned()) return;
        // Any answer counts as delivered, even one with status 500; handlers that care ask
        // `isErrorPage`. Only a failed response goes on to `onFailure` and the alert.
        if (!response.failed) return onReply.deliver({response.status, response.body});

        logLine("{} failed", endpoint);
        if (options.onFailure) options.onFailure();
        if (!options.quiet) app_.showConnectionAlert();
    };
    const RequestId id = app_.platform.http.send(std::move(request), std::move(finish));
    if (options.tracked) currentNetworkRequests_[serial] = {id, options.waiting};
}

void GameServer::showWaiting(Waiting waiting, bool shown) {
    Feedback& util = app_.util;
    // `Unseen` matches neither line, so such a request touches no spinner.
    if (waiting == Waiting::CornerSpinner) shown ? util.loadCornerSpinner() : util.unLoadCornerSpinner();
    if (waiting == Waiting::FullSpinner) shown ? util.loadSpinner() : util.unLoadSpinner();
}

void GameServer::killAllNetworkRequests() {
    // The member is emptied first and the loop walks the old map, so an `erase` or a new request
    // during the cancelling cannot disturb the iteration.
    for (const auto& [serial, request] : std::exchange(currentNetworkRequests_, {})) {
        app_.platform.http.cancel(request.id);
        showWaiting(request.waiting, false);
    }
}

}  // namespace quibbix
