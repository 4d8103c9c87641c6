/*
 * Sends a challenge and tells the player how it went. requestNewMatch() posts it,
 * reportMatchRequest() turns the reply into an error or a success message, and only a success is
 * followed by a push to the opponent. Invitations to multi-player games can be reported the same
 * way through `kind`.
 */
#include "matches/service/match_requests.h"

#include "matches/service/push_relay.h"

namespace quibbix::matches {
namespace {

// Gives the reason for a refusal, or nothing when the request was made. The specific reasons are
// tried before the general error, which would otherwise hide them if a reply matched both.
std::optional<TextKey> refusalIn(const Reply& reply, MatchKind kind) {
    if (reply.has("Duplicate")) return TextKey("Match request to this opponent is already pending!");
    if (reply.has("AlreadyPlaying"))
        return TextKey("A match that you have started with this opponent is still going on!");
    if (kind == MatchKind::MultiPlayer && reply.has("AlreadyInvited"))
        return TextKey("You have already invited one or more of the opponents to a match!");
    if (reply.isErrorPage()) return TextKey("Unexpected error");
    return std::nullopt;
}

}  // namespace

void requestNewMatch(App& app, const std::string& opponentId, int numRounds, bool specialMode) {
    const State& state = app.state;
    // The scene is noted when the request is sent, for comparison with the one showing when the
    // reply comes. The id is copied because the reply comes after this call has returned.
    const auto onReply = [&app, opponentId, askedOn = app.scenes.currentName()](const Reply& reply) {
        if (reportMatchRequest(app, reply, MatchKind::TwoPlayer, askedOn))
            relayPush(app, PushAction::MatchRequest, opponentId);
    };
    app.server.post("request_match.php",
                    {{"playerId", state.currentUser},
                     {"opponentId", opponentId},
                     {"specialMode", flag(specialMode)},
                     {"numRounds", numRounds},
                     {"auto", "1"},
                     {"same", "1"},
                     {"personalSecret", state.personalSecret},
                     {"wordListName", entryOf(state.currentWordList).key}},
                    onReply, {.quiet = true});
}

bool reportMatchRequest(App& app, const Reply& reply, MatchKind kind, std::string_view askedOn) {
    // Has to come first: the false answer is what keeps requestNewMatch() from sending a push for
    // a refused request.
    if (const auto refusal = refusalIn(reply, kind)) {
        app.showError(*refusal);
        return false;
    }
    // Newcomers get an alert that explains where the match will turn up; others get a message for
    // one second.
    if (app.state.isNoob) {
        app.showAlert("Succeeded",
                      "Match request is sent!\nThe match can be found in the play menu, but will not be able to play "
                      "until the opponent accepts the match.");
        // A slow reply must not pull anybody out of a round.
        if (app.scenes.currentName() == askedOn) app.go(scene::mainMenu, Effect::SlideRight);
    } else {
        app.util.showPopText(app.tr("Match request is sent!"), 1000ms);
    }
    return true;
}

}  // namespace quibbix::matches
