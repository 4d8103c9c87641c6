/*
 * Posts the player's answer to a game request. The form names the request, by its ask time for a
 * multi-player game and by the other player for two, and the kind of match and the action choose
 * the endpoint. Accepting and starting share an endpoint, and `startHowever` marks the start.
 */
#include "matches/lists/request_actions.h"

#include "matches/service/match_kind.h"

namespace quibbix::matches {
namespace {

std::string_view endpointOf(RequestAction action) {
    if (action == RequestAction::Remove) return "remove_match_request.php";
    if (action == RequestAction::Abort) return "abort_match_request.php";
    return "accept_match.php";
}

std::string drawLetters(App& app, const RequestRow& request) {
    // The request's word list has to be current before the letters are drawn, because they come
    // from the state's letter set.
    app.state.currentWordList = request.WordList;
    app.state.setWordList();
    return createDiceString(request.rounds(), *app.state.letterSet, app.platform.random, app.platform.clock);
}

}  // namespace

void postRequestAction(App& app, const RequestRow& request, RequestAction action, ReplyHandler onReply,
                       const RequestOptions& options) {
    Form body = app.server.formAbout(request.isMultiplayer()
                                         ? FormField("askTime", request.AskTime)
                                         : FormField("friendId", request.otherPlayer(app.state.currentUser)));
    // Removing and aborting draw no letters and leave the current word list alone.
    if (action == RequestAction::Accept || action == RequestAction::Start) {
        body.emplace_back("diceString", drawLetters(app, request));
        body.emplace_back("numLetters", smallBoardnrOfCells);
    }
    if (action == RequestAction::Start) body.emplace_back("startHowever", "true");
    const MatchKind kind = request.isMultiplayer() ? MatchKind::MultiPlayer : MatchKind::TwoPlayer;
    app.server.post(endpointFor(kind, endpointOf(action)), body, std::move(onReply), options);
}

}  // namespace quibbix::matches
