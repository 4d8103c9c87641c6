/*
 * Ends two-player matches on the server and then reloads the lobby. A surrender takes up to two
 * requests: one to give up, and one to fetch the match, from which the other player's id for the
 * push is read.
 */
#include "matches/service/match_endings.h"

#include "app/records/json_fields.h"
#include "matches/service/push_relay.h"
#include "matches/service/reload_lobby.h"

namespace quibbix::matches {
namespace {

void announceSurrender(App& app, const Reply& reply) {
    const Json records = parseJson(reply.text);
    const Fields match(element(records, 0));
    // The viewer may be on either side, so the push goes to whichever id is not the viewer's.
    const std::string other = match.text(match.is("OpponentId", app.state.currentUser) ? "PlayerId" : "OpponentId");
    if (!other.empty()) relayPush(app, PushAction::GameResultSurrendered, other);
}

}  // namespace

void surenderGame(App& app, const std::string& gameId) {
    const Form body{
        {"gameId", gameId}, {"personalSecret", app.state.personalSecret}, {"userId", app.state.currentUser}};
    // The push follows only if the surrender went through. The lobby is reloaded either way and
    // doesn't wait for the push.
    const auto onReply = [&app, body](const Reply& reply) {
        if (!reply.isErrorPage()) {
            const auto onMatch = [&app](const Reply& match) { announceSurrender(app, match); };
            app.server.post("get_match.php", body, onMatch, {.quiet = true});
        }
        reloadLobby(app);
    };
    // The server spells it this way.
    app.server.post("surender_match.php", body, onReply, {.quiet = true});
}

void removeAlreadyWonGame(App& app, const std::string& gameId) {
    // The reply isn't looked at: the reloaded lobby shows whether the match is gone.
    app.server.post("quit_surendered_game.php", app.server.formAbout({"gameId", gameId}),
                    [&app](const Reply&) { reloadLobby(app); }, {.quiet = true});
}

}  // namespace quibbix::matches
