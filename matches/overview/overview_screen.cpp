/*
 * Carries a match screen through its visit: it opens a match, loads its rounds, starts the next
 * one on the server and hands in the finished one. Opening builds the shared controls, then the
 * subclass's part, then asks for the rounds, and showRounds draws the reply. Starting takes the
 * offered round, and the server's verdict decides whether the game scene opens. Replies run
 * through duringVisit, so replacing visit_ cuts off those still on their way.
 */
#include "matches/overview/overview_screen.h"

#include "app/goals/goals.h"
#include "app/scenes/round_start.h"
#include "app/ui/controls.h"
#include "app/ui/pull_to_refresh.h"
#include "matches/lists/terms_text.h"
#include "matches/overview/played_layout.h"
#include "matches/service/round_submission.h"

namespace quibbix::matches {

OverviewScreen::OverviewScreen(App& app, MatchKind kind) : Screen(app), places(app.layout), kind_(kind) {}

void OverviewScreen::onWillShow(const SceneParams& params) {
    // Polling stops in onWillLeave, which cancels the timer.
    if (app.platform.device.isAndroid() && state.isActive)
        reloadTimer_ = app.platform.timers.every(30s, [this] { reloadRounds(); });

    if (const auto* finished = params.as<round::FinishedRound>()) handIn(*finished);
    if (const auto* opened = params.as<OverviewParams>()) open(*opened);
    // The overview was dropped while its round ran, and a new one has not even a Back button.
    if (!list) leaveFor(scene::mainMenu);
}

void OverviewScreen::onShown() {
    state.buttonIsPressed = false;
    scenes.removeOthers();
}

void OverviewScreen::leaveFor(std::string_view name) {
    // Ends the callbacks of the visit before the scene changes, so a late reply cannot open a
    // round.
    visit_ = std::make_unique<Visit>();
    app.go(name, Effect::SlideRight);
}

void OverviewScreen::open(const OverviewParams& params) {
    visit_ = std::make_unique<Visit>();
    entry = params;
    offered_.reset();
    // A start reply cut off by the new visit never gets to clear this flag, so it is cleared here.
    starting_ = false;
    state.currentWordList = match().WordList;
    view().clear();
    addCommonControls();
    // After the common controls, since a subclass's build may use list.
    build();
    requestRounds(false);
    getNumMessage();
}

void OverviewScreen::addCommonControls() {
    pullHint_ = &view().add<Text>("", places.list.point(anchor::top) + Point{0, 4},
                                  TextStyle{.anchor = anchor::top, .maxWidth = places.head.width});
    list = &view().add<RoundList>(app, places);
    addPullToRefresh(
        app, *list, [this](std::string hint) { pullHint_->setText(std::move(hint)); }, [this] { reloadRounds(); },
        {.enabled = [this] { return !entry.isHistory; }});

    // Whatever the level, only "0" is a normal game here.
    const bool special = match().SpecialLevel != "0";
    addImageButton(view(), places.iconBeside(places.action, anchor::left),
                   special ? "images/special.png" : "images/notSpecial.png", [this, special] {
                       app.util.showPopText(tr("Special mode") + ": " + yesOrNo(app, special), 1000ms);
                   });
    actionButton = &addButton(view(), places.action, tr("Play next round"), [this] { onAction(); });
    // Stays hidden until a reply shows whether there is a round to play.
    actionButton->setVisible(false);
    addButton(view(), places.back, tr("Back"), [this] { onBack(); });
    wordListName_ = &view().add<Text>(std::string(entryOf(match().WordList).displayText.key()),
                                      Point{2 * layout.margin, places.back.centre().y},
                                      TextStyle{.size = textSize_S, .colour = colour::pale, .anchor = anchor::left});
}

void OverviewScreen::showBusy(bool busy) {
    busy ? app.util.loadCornerSpinner() : app.util.unLoadCornerSpinner();
    wordListName_->setVisible(!busy);
}

void OverviewScreen::onRequestFailed() {
    if (state.canShowError) showBusy(false);
}

void OverviewScreen::reloadRounds() {
    reload();
    // Without a list no match has been entered, so there are no messages to ask for.
    if (list) getNumMessage();
}

void OverviewScreen::reloadRoundsHistory(bool history) {
    entry.isHistory = history;
    reload();
}

void OverviewScreen::reload() {
    checkUpdateRoundData(app, kind_);
    if (!list) return;  // Entered without a match: a round is still handed in, but there is nothing to show.
    showBusy(true);
    requestRounds(true);
}

void OverviewScreen::requestRounds(bool isReload) {
    const auto onReply = [this, isReload, request = ++lastRequest_](const Reply& reply) {
        // The reload that sets out beside a submission may lack its round, and must not undo the one that follows.
        if (request < shownRequest_) return;
        if (isReload) pullHint_->setText({});
        if (!showRounds(reply.text, isReload)) return;
        // Recorded once the reply has proved usable. If request 5 is shown first, the reply to 4
        // is dropped; if 5 was unusable, 4 may still be shown.
        shownRequest_ = request;
        showBusy(false);
    };
    server.get(endpointFor(kind_, "get_rounds.php"), {{"gameId", match().GameId}, {"version", version}},
               duringVisit(onReply), {.onFailure = [this] { onRequestFailed(); }});
}

void OverviewScreen::startNextRound() {
    // A reload may renew the offer while a start is under way; a second start would cost the round its letters.
    if (!offered_ || starting_) return;
    // Rounds still waiting to be handed in go first. These returns leave the offer in place, so
    // the player can press again.
    const RoundQueue waiting = getUpdateRoundData(app, kind_);
    if (!waiting.entries.empty()) return checkUpdateRoundData(app, kind_);
    if (!waiting.complete) return app.showError("Unexpected error");

    // next is a copy, because offered_ is emptied below, before the reply is handled.
    const auto onReply = [this, next = *offered_](const Reply& reply) {
        onStartReply(next, parseStartRoundReply(reply.text));
    };
    // A failure allows another start but does not bring the offer back; that takes a reload.
    const auto onFailure = [this] {
        starting_ = false;
        onRequestFailed();
    };
    // The server gets the round counted from 0: round 3 goes out as 2.
    Form body = server.signedForm({{"gameId", match().GameId}, {"roundNum", offered_->number - 1}});
    if (kind_ == MatchKind::TwoPlayer) body.emplace_back("isOpponent", flag(isOpponent()));
    server.post(endpointFor(kind_, "start_round.php"), body, duringVisit(onReply), {.onFailure = onFailure});
    offered_.reset();
    starting_ = true;
    showBusy(true);
}

void OverviewScreen::onStartReply(const NextRound& next, const StartRoundReply& reply) {
    starting_ = false;
    // A reload during the start may have put a new offer here.
    offered_.reset();
    if (reply.verdict == RoundVerdict::Closed) {
        // Removed before the reload, which begins with checkUpdateRoundData.
        removeUpdateRoundData(app, kind_, reply.round);
        reloadRounds();
    } else if (reply.verdict != RoundVerdict::Unknown) {
        const bool sameLetters = kind_ == MatchKind::MultiPlayer || match().SameLetters;
        // Any other known verdict enters the round too, but without the letters.
        enterRound(next, sameLetters && reply.verdict == RoundVerdict::Succeeded);
    }
    showBusy(false);
}

void OverviewScreen::enterRound(const NextRound& next, bool withLetters) {
    // A challenge from the opponent's profile may have changed the word list since the entry.
    state.currentWordList = match().WordList;
    state.specialLevel = next.setup.SpecialLevel;
    state.isMultiplayer = kind_ == MatchKind::MultiPlayer;
    getGoalArray(app);
    app.go(scene::game, Effect::SlideLeft,
           RoundStartParams{.gameId = match().GameId,
                            .roundNum = next.number,
                            .dices = splitCharacters(withLetters ? next.setup.Dices : ""),
                            .isOpponent = isOpponent(),
                            .serverLevel = next.setup.ServerLevel});
}

void OverviewScreen::handIn(const round::FinishedRound& finished) {
    scenes.remove(scene::game);
    state.tempGoalArray = state.goalArray;
    playedRound(app, kind_, finished);
    // requestRounds asks for the match by this id, so it is set before the reload.
    entry.gameRow.GameId = finished.gameId;
    reloadRounds();
}

void OverviewScreen::showLayout(const Play& play) {
    auto played = parsePlayedLayout(play.layout.value_or(""));
    if (!played) return;
    // The overlay draws its tiles from the current letter set, so this match's list is put in
    // place before it opens.
    state.currentWordList = match().WordList;
    state.setWordList();
    scenes.showOverlay(scene::sam, Modality::Modal, {Effect::Fade, slideTime, SceneParams(std::move(*played))});
}

void OverviewScreen::refuseLayout() {
    app.util.showPopText(tr("Hidden until you have played the round"), 2000ms);
}

}  // namespace quibbix::matches
