/*
 * Puts the lobby's questions about requests and games to the player and carries out the answers.
 * Each function gathers a title, lines about the terms and a list of choices, and `ask` puts a
 * Cancel in front. Answers to requests go through `postRequestAction` and reload the lobby on a
 * reply; the choices for games open the overview or remove the game. The callbacks refer to the
 * app but copy the record, so they do not depend on the list it came from.
 */
#include "matches/lobby/lobby_dialogs.h"

#include "matches/lists/open_overview.h"
#include "matches/lists/request_actions.h"
#include "matches/lists/terms_text.h"
#include "matches/lobby/row_content.h"
#include "matches/service/match_endings.h"
#include "matches/service/push_relay.h"
#include "matches/service/reload_lobby.h"

namespace quibbix::matches {
namespace {

std::string modeLines(const App& app, const MatchTerms& terms) {
    return app.tr("\nSpecial mode: ") + yesOrNo(app, terms.isSpecialRequest()) + app.tr("\nWord list: ") +
           app.tr(entryOf(terms.WordList).displayText);
}

std::string twoPlayerLines(const App& app, const MatchTerms& terms) {
    return app.tr("Number of rounds: ") + roundsOf(terms) + modeLines(app, terms);
}

// A multi-player request lists its players instead of the number of rounds. Those who have
// accepted are ticked, as in `A[X], B[ ]`.
std::string linesOf(const App& app, const RequestRow& request) {
    if (!request.isMultiplayer()) return twoPlayerLines(app, request);
    std::string invited;
    for (const Invitee& invitee : request.invited) {
        invited += (invited.empty() ? "" : ", ") + invitee.name + (invitee.accepted ? "[X]" : "[ ]");
    }
    return app.tr("\nInvited: ") + invited + modeLines(app, request);
}

App::Choice requestChoice(App& app, TextKey label, const RequestRow& request, RequestAction action) {
    const bool aborts = action == RequestAction::Abort;
    // Only an abort shows a spinner and is tracked; the other actions wait unseen.
    const RequestOptions options{
        .waiting = aborts ? Waiting::CornerSpinner : Waiting::Unseen, .tracked = aborts, .quiet = true};
    const auto onReply = [&app](const Reply&) { reloadLobby(app); };
    // Captures by copy, except for the app, since the choice is made after this function has
    // returned.
    return {app.tr(label), [=, &app] { postRequestAction(app, request, action, onReply, options); }};
}

void acceptMatch(App& app, const RequestRow& request, const GameAccepted& onAccepted) {
    const auto onReply = [&app, sender = request.PlayerId, onAccepted](const Reply& reply) {
        const auto game = parseAcceptedGame(reply.text);
        // Without a game in the reply nothing follows: no reload, no push to the sender and no
        // call of `onAccepted`.
        if (!game) return;
        reloadLobby(app);
        relayPush(app, PushAction::RoundIsPlayable, sender);
        onAccepted(*game);
    };
    postRequestAction(app, request, RequestAction::Accept, onReply, {.quiet = true});
}

void ask(App& app, std::string title, std::string message, std::vector<App::Choice> choices) {
    // Cancel has no action, so choosing it just leaves things as they are.
    choices.insert(choices.begin(), {app.tr("Cancel")});
    app.ask(std::move(title), std::move(message), std::move(choices));
}

}  // namespace

void askAboutIncomingRequest(App& app, const RequestRow& request, const GameAccepted& onAccepted) {
    const App::Choice remove = requestChoice(app, "Remove", request, RequestAction::Remove);
    if (request.isMultiplayer()) {
        // The word list becomes the current one as soon as the question is put, whatever the
        // answer.
        app.state.currentWordList = request.WordList;
        ask(app, app.tr("Multiplayer game request from ") + request.UserName, linesOf(app, request),
            {remove, requestChoice(app, "Accept", request, RequestAction::Accept)});
    } else {
        // Only a two-player acceptance goes through `acceptMatch`, which reports the new game's
        // number to the caller. The multi-player one above merely reloads the lobby.
        ask(app, app.tr("Game request from ") + request.UserName, linesOf(app, request),
            {{app.tr("Accept"), [=, &app] { acceptMatch(app, request, onAccepted); }}, remove});
    }
}

void askAboutOwnRequest(App& app, const RequestRow& request) {
    const std::string lines = linesOf(app, request);
    std::vector choices{requestChoice(app, "Abort", request, RequestAction::Abort)};
    if (!request.isMultiplayer()) {
        ask(app, app.tr("Waiting for response from ") + request.UserName, lines, choices);
    } else if (request.PlayerId == app.state.currentUser) {
        // Starting is offered beside Abort only once the request allows it.
        if (request.canBeStarted()) choices.push_back(requestChoice(app, "Start", request, RequestAction::Start));
        ask(app, waitingForPlayersText(request, app.state.currentLang), lines, choices);
    } else {
        // This is somebody else's request that the player has accepted, which the lobby lists
        // among the player's own. It can be removed but not aborted, so `choices` is not used
        // here.
        ask(app, app.tr("Multiplayer game request from ") + request.UserName, lines,
            {requestChoice(app, "Remove", request, RequestAction::Remove)});
    }
}

void askAboutSurrenderedGame(App& app, const GameRow& game) {
    // Marks the overview as that of a surrendered game, whose remaining rounds can still be
    // played.
    const auto play = [&app, game] { openOverview(app, {.gameRow = game, .otherSurrendered = true}); };
    const auto remove = [&app, id = game.GameId] { removeAlreadyWonGame(app, id); };
    ask(app, game.UserName + app.tr(" has surrendered"),
        app.tr("You have won but you can finish the rounds") + " \n" + twoPlayerLines(app, game),
        {{app.tr("Play"), play}, {app.tr("Remove"), remove}});
}

void askAboutWaitingGame(App& app, const GameRow& game) {
    ask(app, app.tr("Waiting for ") + game.UserName + app.tr(" to play"), twoPlayerLines(app, game),
        {{app.tr("View"), [&app, game] { openOverview(app, {game}); }}});
}

}  // namespace quibbix::matches
