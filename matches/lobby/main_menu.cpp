/*
 * Shows the lobby: buttons to other screens, and a table of games and requests that two server
 * calls fill. Each showing or pull runs reloadAll, which numbers the reload and sends both calls;
 * their replies may come in either order, and drawLists runs once the two lists fit together. From
 * there the table, the badge and the spinner are brought up to date, and a game that was just
 * accepted is opened. Taps and long presses in the table come back through choose and
 * visitProfile.
 */
#include "matches/lobby/main_menu.h"

#include <algorithm>

#include "app/ui/controls.h"
#include "app/ui/pull_to_refresh.h"
#include "matches/lists/open_overview.h"
#include "matches/lobby/lobby_dialogs.h"
#include "matches/service/viewed_player.h"

namespace quibbix::matches {

MainMenu::MainMenu(App& app)
    : Screen(app), pullLabel_(view().add<Text>("", Point{}, TextStyle{.colour = colour::pale, .anchor = anchor::top})) {
    constexpr double newcomerRounds = 5;
    // Has to come before addList, which leaves room for the intro button while isNoob holds. Five
    // rounds leave the flag alone, six clear it.
    if (state.currentUserData.PlayedRounds > newcomerRounds) state.isNoob = false;

    addList(addPlayButton(addTopButtons()));
    addImageButton(view(), layout.corner(anchor::bottomRight, 0.1F * layout.width - layout.margin),
                   "images/settings.png", leadTo(scene::settings, Effect::SlideDown));
}

// The action keeps only a view of the name, which must therefore outlive the button.
Action MainMenu::leadTo(std::string_view name, Effect effect) const {
    return [this, name, effect] { app.go(name, effect); };
}

float MainMenu::addTopButtons() {
    const float gap = 0.1F * layout.width;
    // Three buttons and four gaps fill the width: at 320 the gap is 32 and the side 64, so the
    // boxes start at 32, 128 and 224.
    const float side = (layout.width - 4 * gap) / 3;
    Rect box{gap, 0.02F * layout.height, side, side};
    const auto add = [&](const std::string& image, Action action) {
        addImageButton(view(), box, image + ".png", std::move(action), image + "b.png");
        box.x += side + gap;
    };
    add("images/invite", leadTo(scene::find, Effect::SlideLeft));
    add("images/history", leadTo(scene::history, Effect::SlideLeft));
    add("images/stats", leadTo(scene::statistics, Effect::SlideUp));
    return box.bottom();
}

float MainMenu::addPlayButton(float top) {
    const float gap = 2 * layout.margin;
    const Rect box = layout.centredBelow(top + 2 * gap, {0.8F * layout.buttonWidth_L, 1.1F * buttonHeight_L});
    addUnderline(view(), box.y - gap);
    addButton(view(), box, tr("Start new game"), leadTo(scene::play, Effect::SlideLeft));
    return addUnderline(view(), box.bottom() + gap).box().bottom();
}

void MainMenu::addList(float top) {
    float bottom = layout.height - layout.margin;
    if (state.isNoob) {
        const Rect box = layout.centredAbove(bottom, {0.8F * layout.buttonWidth_L, 0.1F * layout.height});
        const auto showIntro = [this] {
            scenes.showOverlay(scene::intro, Modality::Modal, {Effect::CrossFade, slideTime});
        };
        addImageButton(view(), box, "images/introButtonA.png", showIntro, "images/introButtonB.png");
        bottom = box.y - layout.margin;
    }
    pullLabel_.setPosition({layout.centre.x, top + layout.margin});
    top += 2 * layout.margin;
    table_ = &view().add<LobbyTable>(
        Rect{0, top, layout.width, bottom - top}, app, [this](const LobbyEntry& entry) { choose(entry); },
        [this](const LobbyEntry& entry) { visitProfile(entry); });
    addPullToRefresh(
        app, *table_, [this](std::string hint) { pullLabel_.setText(std::move(hint)); }, [this] { reloadAll(); },
        {.waitsForReturn = true});
}

void MainMenu::onWillShow(const SceneParams& /*params*/) {
    state.canPopAlert = true;
    app.setBackground("images/background.png");
    reloadAll();
    if (!state.friendList) loadFriends();
}

void MainMenu::onShown() {
    scenes.removeOthers();
    if (state.isNoob) scenes.preload(scene::intro);
}

void MainMenu::onBack() {
    app.platform.requestExit();
}

void MainMenu::reloadAll() {
    // Raised before the calls go out, since each takes the number along to its reply.
    ++lastReload_;
    reloadMatches();
    reloadRequests();
    if (isInFront()) app.util.loadCornerSpinner();
}

void MainMenu::reloadMatches() {
    requestList("get_matches.php", gamesArrival_, [this](const Reply& reply) { games_ = parseGameRows(reply.text); });
}

void MainMenu::reloadRequests() {
    requestList("get_match_requests.php", requestsArrival_,
                [this](const Reply& reply) { requests_ = parseRequestRows(reply.text); });
}

void MainMenu::requestList(std::string_view endpoint, Arrival& arrival, std::function<void(const Reply&)> read) {
    const auto onReply = [this, &arrival, reload = lastReload_, read = std::move(read)](const Reply& reply) {
        // An overtaken reply is dropped: once reload 3 has delivered this list, the reply of
        // reload 2 may not replace it.
        if (reload < arrival.reload) return;
        pullLabel_.setText({});
        read(reply);
        arrival = {reload, true};
        // Where reloads overlap, the other list of the last one may have been drawn already.
        const bool upToDate = gamesArrival_.reload == lastReload_ && requestsArrival_.reload == lastReload_;
        // With reload 1 alone, the first reply only waits and the second draws. If games 2 and
        // requests 1 arrive, both are undrawn and are shown together; requests 2 then finds games
        // 2 already drawn, but upToDate lets it through.
        if (upToDate || (gamesArrival_.undrawn && requestsArrival_.undrawn)) drawLists();
    };
    const auto onFailure = [this] {
        pullLabel_.setText({});
        stopSpinner();
    };
    server.post(endpoint, server.signedForm({{"version", version}}), whileAlive(onReply),
                {.tracked = true, .onFailure = onFailure});
}

// Behind another screen, the spinner is that screen's.
void MainMenu::stopSpinner() {
    if (isInFront()) app.util.unLoadCornerSpinner();
}

void MainMenu::loadFriends() {
    const auto onReply = [this](const Reply& reply) {
        auto friends = parseUserRecords(reply.text);
        // While friendList stays unset, the next onWillShow asks again.
        if (!friends) return;
        state.setFriends(std::move(*friends));
        // No new games or requests have come, so the undrawn flags, the badge and the spinner are
        // left to the reload.
        drawRows();
    };
    server.post("get_friends.php", server.signedForm(), whileAlive(onReply), {.quiet = true});
}

void MainMenu::drawRows() {
    table_->show(arrangeLobby(games_, requests_, state.currentUser, state.showMulti));
}

void MainMenu::drawLists() {
    drawRows();
    // Counts what the table was just given, so it must follow drawRows. Two ready games and one
    // incoming request make 3; waiting games do not count.
    app.platform.shell.setBadge(static_cast<int>(std::ranges::count_if(table_->entries(), &LobbyEntry::awaitsPlayer)));
    gamesArrival_.undrawn = requestsArrival_.undrawn = false;
    stopSpinner();
    if (isInFront()) openAcceptedGame();
}

void MainMenu::openAcceptedGame() {
    for (const LobbyEntry& entry : table_->entries()) {
        // Only a game has a number, so the list is checked first. With no accepted game the
        // optional is empty and equals no number. A game not yet listed as ready stays remembered
        // for a later drawLists.
        if (entry.list != LobbyList::ReadyGames || entry.game()->gameNumber != acceptedGame_) continue;
        acceptedGame_.reset();
        openOverview(app, {*entry.game()});
    }
}

void MainMenu::choose(const LobbyEntry& entry) {
    if (entry.request()) state.currentFriendId = entry.terms().otherPlayer(state.currentUser);
    switch (entry.list) {
    case LobbyList::IncomingRequests:
        return askAboutIncomingRequest(app, *entry.request(),
                                       whileAlive([this](std::int64_t game) { acceptedGame_ = game; }));
    case LobbyList::OwnRequests:
        return askAboutOwnRequest(app, *entry.request());
    case LobbyList::SurrenderedGames:
        return askAboutSurrenderedGame(app, *entry.game());
    case LobbyList::WaitingGames:
        // A multi-player game skips the dialog and opens like a ready one.
        if (!entry.terms().isMultiplayer()) return askAboutWaitingGame(app, *entry.game());
        [[fallthrough]];
    case LobbyList::ReadyGames:
        return openOverview(app, {*entry.game()});
    }
}

void MainMenu::visitProfile(const LobbyEntry& entry) {
    const std::string& player = entry.terms().otherPlayer(state.currentUser);
    // The player's own multi-player game names nobody else.
    if (player.empty()) return;
    state.currentFriendId = player;
    // The old data may be another player's and must not stand beside the new id while the fetch
    // runs.
    state.currentFriendData.reset();
    fetchFriendData(app);
    app.go(scene::profile, Effect::SlideUp);
}

}  // namespace quibbix::matches
