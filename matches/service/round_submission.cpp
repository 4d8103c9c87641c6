/*
 * Queues a finished round, posts it and acts on the reply. A round is taken off the queue only
 * after a reply with a known verdict, so one whose post fails is still there for
 * `checkUpdateRoundData` to send again. New and repeated posts share the same reply handler, and
 * so lead to the same alerts, pushes and reloads.
 */
#include "matches/service/round_submission.h"

#include "app/goals/alert_queue.h"
#include "app/goals/goals.h"
#include "app/scenes/scene_hooks.h"
#include "matches/service/push_relay.h"
#include "matches/service/result_news.h"

namespace quibbix::matches {
namespace {

void onRoundUpdateReply(App& app, MatchKind kind, const Reply& reply) {
    getGoalArray(app);
    const RoundUpdateReply update = parseRoundUpdateReply(reply.text, kind);
    // Without a known verdict the round isn't settled, so it stays queued.
    if (update.verdict == RoundVerdict::Unknown) return;
    // `Closed` and `Succeeded` both end the waiting, but only a success goes on to bring news.
    removeUpdateRoundData(app, kind, update.round);
    if (update.verdict != RoundVerdict::Succeeded) return;

    const auto [alert, push] = resultNews(update, kind, app.state.currentLang);
    if (alert) {
        app.state.alertQueue.push_back(*alert);
        popAlertsSoon(app);
    }
    if (push) relayPush(app, *push, update.opponentId);
    const auto name = scene::overviewOf(kind == MatchKind::MultiPlayer);
    if (auto* overview = app.scenes.current<OverviewHooks>(name)) overview->reloadRounds();
}

void submit(App& app, MatchKind kind, std::string body) {
    const auto onFailure = [&app] {
        if (app.state.canShowError) app.util.unLoadCornerSpinner();
    };
    app.server.postEncoded(endpointFor(kind, "update_round.php"), std::move(body),
                           [&app, kind](const Reply& reply) { onRoundUpdateReply(app, kind, reply); },
                           {.onFailure = onFailure});
}

}  // namespace

void playedRound(App& app, MatchKind kind, const round::FinishedRound& finished) {
    const State& state = app.state;
    // The request counts rounds from 0 and the queue from 1, so the first round goes out as 0.
    Form form{{"gameId", finished.gameId},
              {"userId", state.currentUser},
              {"points", finished.score},
              {"round", finished.roundNum - 1},
              {"personalSecret", state.personalSecret},
              {"diceString", finished.diceArray}};
    if (kind == MatchKind::TwoPlayer) form.emplace_back("isOpponent", finished.isOpponent ? "true" : "false");
    form.emplace_back("isBingo", flag(finished.isBingo));

    std::string body = encodeForm(form);
    // Stored before it is posted, so that a failed post can be repeated. The queue gets a copy of
    // `body`, which the next line moves away, so the two can't be swapped.
    storeUpdateRoundData(app, kind, {finished.gameId, state.currentUser, finished.roundNum, body});
    submit(app, kind, std::move(body));
}

void checkUpdateRoundData(App& app, MatchKind kind) {
    // Rounds that an earlier write left in memory go to the file before the queue is read.
    storeUnsavedRounds(app, kind);
    for (std::string& body : getUpdateRoundData(app, kind).bodies()) {
        submit(app, kind, std::move(body));
    }
}

}  // namespace quibbix::matches
