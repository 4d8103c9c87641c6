/*
 * Shows two lists, matches and requests, each filled by its own server call. Replies are parsed
 * into records, rowsOf() turns these into rows, and a tap on a row opens a dialog whose choices
 * act on that record. Matches and requests take the same path, with the overloads of iconOf() and
 * askAbout() chosen by record type. Callbacks that may come late are wrapped in whileAlive(), as
 * they use the screen through `this`.
 */
#include "matches/ongoing/ongoing_screen.h"

#include "app/services/score_bar.h"
#include "app/ui/controls.h"
#include "matches/lists/open_overview.h"
#include "matches/ongoing/ongoing_texts.h"
#include "matches/service/match_endings.h"

namespace quibbix::matches {

OngoingScreen::OngoingScreen(App& app) : Screen(app) {
    const float gap = 2 * layout.margin;
    const Rect back = layout.backButtonAboveBar();
    addButton(view(), back, tr("Back"), [this] { onBack(); });
    addImageButton(view(), {back.right() + gap, back.y, back.height, back.height}, "images/refresh.png",
                   [this] { refresh(); });

    // Three gaps are taken off: above the first list, between the two, and between the second and
    // the Back button. What is left is halved.
    const Size half{0.8F * layout.width, (back.y - 3 * gap) / 2};
    games_ = &addList("Ongoing games", layout.centredBelow(gap, half));
    requests_ = &addList("Pending request from/to you", layout.centredAbove(back.y - gap, half));
}

NameList& OngoingScreen::addList(TextKey title, const Rect& box) {
    const auto& heading =
        view().add<Text>(tr(title), box.point(anchor::top),
                         TextStyle{.size = 18, .weight = Weight::Bold, .anchor = anchor::top, .maxWidth = box.width});
    // The heading may take more than one line, so the list starts below its measured box and gets
    // the rest of the height.
    const float top = addUnderline(view(), heading.box().bottom() + layout.margin).box().bottom();
    return view().add<NameList>(Rect{box.x, top, box.width, box.bottom() - top}, app, [this] { refresh(); });
}

void OngoingScreen::onShown() {
    scenes.remove(scene::matchOverview);
    scenes.remove(scene::mainMenu);
}

template <class Record>
std::vector<NameRow> OngoingScreen::rowsOf(const std::vector<Record>& records) {
    std::vector<NameRow> rows;
    for (const Record& record : records) {
        // Left out here, so a reply with nothing but multi-player records gives an empty list,
        // which has no status row to pull.
        if (record.isMultiplayer()) continue;
        // The record is copied into the action, since the parsed reply is gone by the time of a
        // tap.
        rows.push_back({record.UserName, iconOf(app, record), [this, record] { askAbout(record); }});
    }
    return rows;
}

void OngoingScreen::reloadMatches() {
    server.post("get_matches.php", server.signedForm(),
                whileAlive([this](const Reply& reply) { games_->show(rowsOf(parseGameRows(reply.text))); }));
}

void OngoingScreen::reloadRequests() {
    server.post("get_match_requests.php", server.signedForm(),
                whileAlive([this](const Reply& reply) { requests_->show(rowsOf(parseRequestRows(reply.text))); }));
}

void OngoingScreen::reloadBoth() {
    // The two calls do not wait for each other, and each reply fills only its own list.
    reloadMatches();
    reloadRequests();
}

// Shared by the refresh button and the pull of either list, so pulling one reloads both.
void OngoingScreen::refresh() {
    reloadBoth();
    updateSb(app);
}

void OngoingScreen::askAbout(const GameRow& game) {
    const Action open = whileAlive([this, game] { openOverview(app, {game}); });
    // Play must stay last here, because the branch for OrderCol renames the last choice.
    std::vector<App::Choice> choices{{tr("Cancel")}, {tr("Play"), open}};
    // Tested first, so a deserted game offers Remove whether or not OrderCol is set. Of the
    // others, one with OrderCol can only be viewed, and one without can be played or surrendered.
    if (game.isDeserted()) {
        choices.push_back({tr("Remove"), whileAlive([this, game] { removeAlreadyWonGame(app, game.GameId); })});
    } else if (game.OrderCol) {
        choices.back().label = tr("View");
    } else {
        choices.push_back({tr("Surrender"), whileAlive([this, game] { surenderGame(app, game.GameId); })});
    }
    app.ask(game.UserName, summaryOf(app, game), std::move(choices));
}

void OngoingScreen::askAbout(const RequestRow& request) {
    // Set as soon as the dialog opens, so it stays set even if the player cancels.
    state.currentFriendId = request.otherPlayer(state.currentUser);
    // On Side::Player the request is the user's own, which can only be aborted. One from somebody
    // else can be accepted or removed.
    if (request.sideOf(state.currentUser) == Side::Player) {
        app.ask(tr("Waiting for response from ") + request.UserName, summaryOf(app, request),
                {{tr("Cancel")}, requestChoice("Abort", request, RequestAction::Abort)});
    } else {
        app.ask(tr("Game request from ") + request.UserName, summaryOf(app, request),
                {{tr("Cancel")},
                 requestChoice("Accept", request, RequestAction::Accept),
                 requestChoice("Remove", request, RequestAction::Remove)});
    }
}

App::Choice OngoingScreen::requestChoice(TextKey label, const RequestRow& request, RequestAction action) {
    // Accepting can change both lists, while the other actions reload the requests alone. The
    // reply itself is not read: the reloaded lists show the outcome.
    const auto onReply =
        whileAlive([this, action](const Reply&) { action == RequestAction::Accept ? reloadBoth() : reloadRequests(); });
    // The choice and the reply are guarded separately, as the screen may go while the dialog is
    // open or while the server is answering.
    return {tr(label), whileAlive([=, this] { postRequestAction(app, request, action, onReply); })};
}

}  // namespace quibbix::matches
