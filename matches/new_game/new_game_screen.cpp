/*
 * Lets the player choose opponents from a finder and challenge one or invite several. A tap on a
 * player goes through onPlayerTap: normally it asks what to do with that player, and in multi mode
 * it adds or removes a pick. The finder, the counter on the button and the invitation dialog share
 * picks_, so a change to it is followed by showPicks. invite sends the picks and clears them on
 * success.
 */
#include "matches/new_game/new_game_screen.h"

#include <fmt/format.h>

#include "app/ui/controls.h"
#include "app/ui/practice_dialog.h"
#include "matches/new_game/invitation_dialog.h"
#include "matches/new_game/player_summary.h"
#include "matches/service/challenge_dialog.h"
#include "matches/service/match_requests.h"

namespace quibbix::matches {

NewGameScreen::NewGameScreen(App& app) : Screen(app) {
    state.currentWordList = langToWordList(state.currentLang);
    if (state.hasSocialSession()) {
        state.facebookMode = FacebookMode::PlayScene;
        app.facebookFunction.getFriends();
    }

    const float margin = layout.margin;
    const float width = layout.buttonWidth_L + 2 * (margin + OpponentFinder::searchHeight);
    // The layout is worked out from the bottom upwards, and the finder takes what is left. With
    // row.y at 400 and a margin of 10 it runs from 10 to 390.
    const Rect multi = layout.centredAbove(layout.height - margin, layout.largeButton());
    const Rect row = layout.centredAbove(multi.y - margin, {width, buttonHeight_M});

    view().onTap([&app] { app.hideKeyboard(); });
    finder_ = &view().add<OpponentFinder>(app, layout.centredBelow(margin, {width, row.y - 2 * margin}), picks_,
                                          [this](const UserRecord& player) { onPlayerTap(player); });
    addButtonRow(row);
    multiButton_ = &addButton(view(), multi, tr("Multi player game"), [this] { switchMultiMode(); });
    multiButton_->setVisible(state.showMulti);
}

void NewGameScreen::addButtonRow(const Rect& row) {
    const Size size{(row.width - 2 * layout.margin) / 3, row.height};
    // The same side serves as the point in the row and as the button's anchor, which keeps the
    // outer buttons flush with its ends.
    const auto at = [&](Point side) { return Rect::around(row.point(side), size, side); };
    startButton_ = &addButton(view(), at(anchor::left), tr("Start"), [this] { openInvitation(); });
    startButton_->setVisible(false);
    addButton(view(), at(anchor::centre), tr("Back"), [this] { onBack(); });
    addButton(view(), at(anchor::right), tr("Practice"), [this] { openPractice(); });
}

void NewGameScreen::openPractice() {
    openDialog<PracticeDialog>(app).onClose([this] { showTextFields(); });
    finder_->showSearchField(false);
}

void NewGameScreen::onPlayerTap(const UserRecord& player) {
    if (multiMode_) {
        picks_.toggle(player);
        return showPicks();
    }
    // The answers come later than the tap, so they copy the player and are tied to the life of
    // this screen.
    app.ask(tr("Start game"), playerSummary(player, state.currentLang),
            {{tr("Cancel"), {}},
             {tr("Start game"), whileAlive([this, player] { challenge(player); })},
             {tr("Visit profile"), whileAlive([this, player] { visitProfile(player); })}});
}

void NewGameScreen::challenge(const UserRecord& player) {
    after(10ms, [this, player] {
        requestNewMatchAlert(app, player.UserId, player.UserName);
        finder_->showSearchField(false);
    });
}

void NewGameScreen::visitProfile(const UserRecord& player) {
    state.currentFriendData = player;
    state.currentFriendId = player.UserId;
    app.go(scene::profile, Effect::SlideUp);
}

void NewGameScreen::switchMultiMode() {
    multiMode_ = !multiMode_;
    // Runs both ways: leaving the mode drops the picks, and entering it starts with none.
    picks_.clear();
    startButton_->setVisible(multiMode_);
    multiButton_->setStyle(multiMode_ ? chosenButtonStyle() : buttonStyle());
    showPicks();
    if (multiMode_) app.util.showPopText(tr("Select persons to invite"), 3000ms);
}

void NewGameScreen::showPicks() {
    // Outside multi mode it is empty, which returns the button to its plain label.
    const std::string counter = multiMode_ ? fmt::format(" {}/{}", picks_.players().size(), Picks::most) : "";
    multiButton_->setLabel(tr("Multi player game") + counter);
    finder_->showPicks();
}

void NewGameScreen::openInvitation() {
    openDialog<InvitationDialog>(app, picks_,
                                 InvitationActions{.onPicksChanged = [this] { showPicks(); },
                                                   .onInvite = [this](bool specialMode) { invite(specialMode); }});
    finder_->showSearchField(false);
}

void NewGameScreen::invite(bool specialMode) {
    // Too few picks end here with a hint, and nothing is sent.
    if (picks_.players().size() < Picks::fewest) return app.util.showPopText(tr("Chose at least 2 opponents"), 3000ms);

    // Wrapped because it touches members, while the reply handler that calls it may run when the
    // screen is gone.
    const auto startAfresh = whileAlive([this] {
        picks_.clear();
        showPicks();
    });
    // The player is told how it went even after leaving this screen.
    const auto onReply = [&app = app, startAfresh](const Reply& reply) {
        // Where the report is false the picks stay, ready for another try.
        if (reportMatchRequest(app, reply, MatchKind::MultiPlayer, scene::play)) startAfresh();
    };
    // Picks with the ids 7 and 9 are sent as 7,9.
    std::vector<std::string> ids;
    std::ranges::transform(picks_.players(), std::back_inserter(ids), &UserRecord::UserId);
    server.post("multi_request_match.php",
                {{"playerId", state.currentUser},
                 {"opponentArray", fmt::format("{}", fmt::join(ids, ","))},
                 {"personalSecret", state.personalSecret},
                 {"specialMode", flag(specialMode)},
                 {"wordListName", entryOf(state.currentWordList).key}},
                onReply, {.quiet = true});
}

}  // namespace quibbix::matches
