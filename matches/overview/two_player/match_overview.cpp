/*
 * Builds and updates the overview of a two-player match: both names, the total bar, a row for each
 * round and whatever the viewer can do next. build() makes the widgets and asks for the other
 * player's record; showRounds() takes in the server's round list and friendDataIsSet() reacts to
 * the record. Both can end in show(), which sets the buttons for the Offer that decideOffer()
 * picks from `rounds_`, `entry` and `state.currentFriendData`. The widget pointers are set in
 * build(), so whatever draws has to come after it.
 */
#include "matches/overview/two_player/match_overview.h"

#include "app/ui/controls.h"
#include "matches/service/challenge_dialog.h"
#include "matches/service/match_endings.h"
#include "matches/service/result_news.h"
#include "matches/service/viewed_player.h"

namespace quibbix::matches {
namespace {

// An unplayed round gives nothing rather than 0, which keeps it apart from a round played for no
// points.
std::optional<std::int64_t> shownPoints(const Play& play) {
    return play.played ? std::optional(play.points) : std::nullopt;
}

void addTapArea(Node& parent, const Rect& box, Action action) {
    parent.add(box).onTouch([action = std::move(action)](const Touch& touch) {
        if (touch.isTap()) action();
        return true;
    });
}

}  // namespace

void MatchOverview::build() {
    rounds_.clear();
    addHead();
    addControls();
    // Has to follow addControls(), as show() uses the surrender button and the waiting text.
    show(Offer::Nothing);
    showBusy(true);

    state.currentFriendId = match().otherPlayer(state.currentUser);
    // Dropped before the new fetch, or otherIsDeleted() would judge this opponent by the record of
    // the one viewed before.
    state.currentFriendData.reset();
    fetchFriendData(app);
}

void MatchOverview::addHead() {
    const Rect& head = places.head;
    // Each name may take 0.48 of the head's width, so two long ones still leave a gap of 0.04
    // between them.
    const auto addName = [&](std::string name, Point side) {
        return &view().add<Text>(
            std::move(name), Point{head.point(side).x, 28},
            TextStyle{.size = textSize_L, .weight = Weight::Bold, .anchor = side, .maxWidth = 0.48F * head.width});
    };
    addName(state.currentUserData.UserName, anchor::left);
    // Stays empty until showRounds() has a first list of rounds.
    otherName_ = addName("", anchor::right);
    addUnderline(view(), 52);

    const Rect bar{head.x, 88, head.width, 36};
    // The slide starts at 64 and ends with the bar: 88 + 36 - 64 makes it 60 high. The caption at
    // 76 lies halfway between 64 and the bar's top at 88.
    view().add<Image>("images/middle_slide.png", Rect{bar.x, 64, bar.width, bar.bottom() - 64}, artSlice);
    view().add<Text>(tr("Total"), Point{bar.centre().x, 76},
                     TextStyle{.weight = Weight::SemiBold, .colour = colour::accent});
    totalBar_ = &view().add(bar);
    drawTotals({});
    addUnderline(view(), head.bottom() - 2);
}

void MatchOverview::addControls() {
    waitingText_ = &view().add<Text>(tr("Waiting for opponent to play"), places.action.centre(),
                                     TextStyle{.size = 14, .maxWidth = 0.64F * layout.width});
    chatButton_ = &view().add<ChatButton>(places.iconBeside(places.action, anchor::right), [this] { openChat(); });
    chatButton_->setVisible(false);

    // Two buttons can share this corner: the share button needs a match in the history, for which
    // decideOffer() never answers NextRound, the one offer that shows the surrender button.
    const Rect corner = places.iconBeside(places.back, anchor::right);
    surrenderButton_ = &addImageButton(view(), corner, "images/cross.png", [this] { askToSurrender(); });
    if (state.hasSocialSession() && entry.isHistory && entry.won)
        addImageButton(view(), corner, "images/fbLogo.png", [this] { shareVictory(); });
}

void MatchOverview::drawTotals(const Duel& totals) {
    // Runs again for every list of rounds, so the former bar has to go first.
    totalBar_->clear();
    drawDuelBar(*totalBar_, totalBar_->localBox(), totals, textSize_L);
}

void MatchOverview::drawRound(Node& row, const Rect& bar, const RoundRow& round) {
    const Play& own = round.of(ownSide());
    const Play& other = round.of(otherSide(ownSide()));
    const Duel duel{shownPoints(own), shownPoints(other)};
    drawDuelBar(row, bar, duel, 14);

    // Even a share of no width can be tapped.
    const float split = std::clamp(duel.ownShare(), 0.2F, 0.8F) * bar.width;
    // On a bar 200 wide, an own share of 0 still leaves 40 to tap, and a share of 1 leaves the
    // other player 40. The handlers hold copies of the plays, so they don't depend on `rounds_`
    // staying as it is.
    addTapArea(row, {bar.x, 0, split, bar.bottom()}, [this, own] { showLayout(own); });
    // The other player's layout stays closed until the viewer has played the same round.
    addTapArea(row, {bar.x + split, 0, bar.width - split, bar.bottom()},
               [this, earned = own.played, other] { earned ? showLayout(other) : refuseLayout(); });
}

bool MatchOverview::showRounds(std::string_view reply, bool isReload) {
    auto rounds = parseRoundRows(reply);
    // An unusable reply leaves the rounds and buttons as they were.
    if (rounds.empty()) return false;
    const bool isFirst = rounds_.empty();
    rounds_ = std::move(rounds);

    // A reload can bring the last missing round. The match then becomes history here, before
    // decideOffer() reads the flag, and the button is shown by hand because show() doesn't do so
    // for a rematch.
    if (isReload && isFinished(rounds_) && !entry.otherSurrendered && !otherIsDeleted()) {
        entry.isHistory = true;
        actionButton->setVisible(true);
    }
    show(decideOffer());
    chatButton_->setVisible(true);

    // The name in the match record serves first; on a later reload the fetched record's name
    // replaces it.
    if (isFirst) otherName_->setText(match().UserName);
    if (isReload && state.currentFriendData) otherName_->setText(state.currentFriendData->UserName);
    list->show(rounds_.size(),
               [this](Node& row, const Rect& bar, std::size_t index) { drawRound(row, bar, rounds_[index]); });
    drawTotals({totalOf(rounds_, ownSide()), totalOf(rounds_, otherSide(ownSide()))});
    return true;
}

void MatchOverview::friendDataIsSet() {
    // The record may arrive when build() has not yet made the widgets.
    if (!otherName_) return;
    otherName_->onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) openProfile();
        return true;
    });
    // A running match is left to showRounds(). Before its rounds are in, decideOffer() would find
    // nothing to play and answer Waiting.
    if (!otherIsDeleted() && !entry.isHistory) return;
    // Lasts only for a rematch: with a deleted account the offer is Nothing, and show() hides the
    // button again.
    actionButton->setVisible(true);
    show(decideOffer());
}

// The order decides. A deleted account rules out even a rematch, and a match in the history offers
// no further round, though some may be unplayed.
MatchOverview::Offer MatchOverview::decideOffer() const {
    if (otherIsDeleted()) return Offer::Nothing;
    if (entry.isHistory) return Offer::Rematch;
    return nextPlayableRound(rounds_, ownSide()) ? Offer::NextRound : Offer::Waiting;
}

void MatchOverview::show(Offer offer) {
    offer_ = offer;
    // Round numbers start at 1 and the vector at 0, so round 3 takes its setup from `rounds_[2]`.
    // For other offers, offerRound() is given nothing, which withdraws an earlier round.
    const auto next = offer == Offer::NextRound ? nextPlayableRound(rounds_, ownSide()) : std::nullopt;
    offerRound(next ? std::optional(NextRound{*next, rounds_[*next - 1U].setup}) : std::nullopt);
    actionButton->setLabel(offer == Offer::Rematch ? tr("Rematch") : tr("Play next round"));
    // A rematch comes into view with the other player's record, or with the last round.
    if (offer != Offer::Rematch) actionButton->setVisible(offer == Offer::NextRound);
    surrenderButton_->setVisible(offer == Offer::NextRound && !entry.otherSurrendered);
    waitingText_->setVisible(offer == Offer::Waiting);
}

void MatchOverview::getNumMessage() {
    // A reply that is no number counts as no unread messages.
    const auto onReply = [this](const Reply& reply) { chatButton_->showUnread(parseNumber(reply.text).value_or(0)); };
    server.post("get_num_message.php", server.signedForm({{"friendId", state.currentFriendId}}), duringVisit(onReply),
                {.quiet = true});
}

/// A record that never came is asked for again, so that the next tap can work.
const std::optional<UserRecord>& MatchOverview::otherPlayer() {
    if (!state.currentFriendData) fetchFriendData(app);
    return state.currentFriendData;
}

void MatchOverview::onAction() {
    if (offer_ != Offer::Rematch) return startNextRound();
    if (const auto& other = otherPlayer()) requestNewMatchAlert(app, other->UserId, other->UserName);
}

void MatchOverview::openChat() {
    if (!otherPlayer()) return;
    scenes.showOverlay(scene::chat, Modality::Modal, {Effect::Fade, 0ms});
    chatButton_->markRead();
}

void MatchOverview::openProfile() {
    // A record that is still missing doesn't count as deleted, so the profile opens then too.
    if (otherIsDeleted()) return app.util.showPopText(tr("Account is deleted"), 1000ms);
    app.go(scene::profile, Effect::SlideUp);
}

void MatchOverview::askToSurrender() {
    const auto surrender = [this] {
        // Leaves without waiting for the server. The callbacks in surenderGame() hold the app and
        // not this screen.
        surenderGame(app, match().GameId);
        leaveFor(scene::mainMenu);
    };
    app.ask(tr("Surrender"), tr("Are you really sure that you want to surrender the game?"),
            {{tr("Confirm"), duringVisit(surrender)}, {tr("Cancel")}});
}

void MatchOverview::shareVictory() {
    // Without rounds the post would claim a victory of 0 to 0.
    if (rounds_.empty()) return;
    app.facebookFunction.fbGoalPost(victoryPost(otherName_->text(), std::to_string(totalOf(rounds_, ownSide())),
                                                std::to_string(totalOf(rounds_, otherSide(ownSide()))),
                                                state.currentLang));
}

}  // namespace quibbix::matches
