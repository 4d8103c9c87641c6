/*
 * Builds a screen of three swipeable pages and passes events between them. onWillShow either
 * builds everything anew or, on the way back from a profile, keeps what is there, and in both
 * cases refreshes goals and totals. The order in build matters: the personal table refers to
 * totals_, and the final pager_->show calls onTableShown, which uses the tab strip and the sort
 * button. Taps on the ranking lead to a profile once friendDataIsSet reports the player's data.
 */
#include "stats/statistics/statistics_screen.h"

#include <array>

#include "app/state/languages.h"
#include "matches/service/viewed_player.h"
#include "platform/display/shapes.h"
#include "stats/score_bar/score_bar.h"

namespace quibbix::stats {
namespace {

// These values serve as page numbers, so they must match the order of tabs and the order in which
// addTables adds the pages.
enum Table : std::size_t { Achievements, Personal, Ranking };

struct Tab {
    TextKey label;
    Millis slide;
};

constexpr std::array<Tab, 3> tabs{{{"Achievements", 600ms}, {"Personal", 300ms}, {"Ranking", 300ms}}};
constexpr float tabHeight = 40;

}  // namespace

void StatisticsScreen::onWillShow(const SceneParams& /*params*/) {
    // Without totals_ nothing has been built yet, so even an arrival from a profile then needs a
    // build.
    const bool returning = totals_ && scenes.previousName() == scene::profile;
    if (!returning) build();
    awaitsPlayer_ = false;
    getGoalArray(app);
    goals_->readGoals();
    // This runs on a return too, because onWillLeave stopped the loading.
    totals_->load(state.currentUser);
    if (!returning) requestOwnRecord();
}

void StatisticsScreen::build() {
    // Kept only on a build, so that Back after a visit to a profile still leads to the scene
    // before this one and not to the profile.
    state.previousScene = scenes.previousName();
    // The old nodes go before totals_ is replaced, since the old personal table holds a reference
    // to it.
    view().clear();
    totals_.emplace(app, [this] { showPersonalValues(); });
    tabs_ = &view().add();
    addTables();
    addBottomRow();
    showPersonalValues();
    pager_->show(Personal, 0ms);
}

void StatisticsScreen::addTables() {
    // The pager is a margin wider than the table area on both sides and its pages are a margin in,
    // so a page is as wide as that area: 300 becomes 320 with a margin of 10, and the page is 300
    // again.
    pager_ = &view().add<Pager>(tableAboveBar(layout, tabHeight).inset(-layout.margin, 0), layout.margin,
                                [this](std::size_t table) { onTableShown(table); });
    Node& pages = pager_->pages();
    goals_ = &pages.add<GoalsTable>(app, pager_->pageBox(Achievements));
    personal_ = &pages.add<PersonalTable>(app, pager_->pageBox(Personal), *totals_, Whose::Own);
    ranking_ = &pages.add<RankingTable>(app, pager_->pageBox(Ranking), requestOptions());
    ranking_->onRowTap([this](std::size_t index) { visitProfile(ranking_->playerAt(index).UserId); });
}

void StatisticsScreen::addBottomRow() {
    const Rect back = layout.backButtonAboveBar();
    addButton(view(), back, tr("Back"), [this] { onBack(); });
    sortGlobalButton_ = &addButton(view(), sideButtonAboveBar(layout), tr("Friends"), [this] {
        ranking_->switchList();
        // The label names the list that the next tap brings. A new table starts with the global
        // ranking, hence the first label, Friends.
        sortGlobalButton_->setLabel(ranking_->showsFriends() ? tr("Global") : tr("Friends"));
    });
    const Rect flag{layout.margin, back.y, back.height, back.height};
    addImageButton(view(), flag, flagImageOf(state.currentUserData.LanguageLocale), [this] {
        app.showAlert("Language flag",
                      "This is the flag that shows up in your public profile. You can change it in the settings menu.");
    });
}

void StatisticsScreen::onTableShown(std::size_t table) {
    drawTabs(table);
    sortGlobalButton_->setVisible(table == Ranking);
    // Asking only here means that no ranking is fetched until its page is opened.
    if (table == Ranking) ranking_->showSelected();
}

void StatisticsScreen::drawTabs(std::size_t chosen) {
    const float width = layout.width / tabs.size();
    tabs_->clear();
    for (std::size_t table = 0; table < tabs.size(); ++table) {
        const bool isChosen = table == chosen;
        const Rect box{static_cast<float>(table) * width, 0, width, tabHeight};
        const ButtonStyle style{.font = {14, Weight::SemiBold},
                                .labelColour = isChosen ? colour::white : colour::pale,
                                .pressedLabelColour = colour::accent};
        tabs_->add<Rectangle>(box, colour::black.faded(isChosen ? 0.3F : 0.7F));
        if (isChosen) tabs_->add<Rectangle>(Rect{box.x, tabHeight - 2, width, 2}, colour::accent);
        tabs_->add<Button>(box, style, tr(tabs[table].label),
                           [this, table] { pager_->show(table, tabs[table].slide); });
    }
}

void StatisticsScreen::showPersonalValues() {
    // Before there are values the name stays blank, and the empty score also keeps the table from
    // drawing a badge.
    const std::optional<PersonalValues>& values = totals_->values();
    personal_->show({{tr("Username") + ":", values ? state.currentUserData.UserName : ""}},
                    values.value_or(PersonalValues{.globSc = "", .totDays = "", .totDraws = ""}));
}

void StatisticsScreen::visitProfile(const std::string& playerId) {
    state.currentFriendId = playerId;
    // A tap on one's own row opens nothing, and it also calls off a visit that is still waiting
    // for its data.
    awaitsPlayer_ = playerId != state.currentUser;
    if (awaitsPlayer_) matches::fetchFriendData(app);
}

void StatisticsScreen::friendDataIsSet() {
    // A slow record that an earlier screen asked for must not open a profile out of the blue.
    if (awaitsPlayer_) app.go(scene::profile, Effect::SlideUp);
}

void StatisticsScreen::requestOwnRecord() {
    const auto onReply = [this](const Reply& reply) {
        const auto records = parseUserRecords(reply.text);
        // An unreadable or empty reply leaves the totals as they were.
        if (records && !records->empty()) totals_->setRecord(records->front());
    };
    server.post("get_other_user.php", server.formAbout({"otherUser", state.currentUser}),
                personal_->whileAlive(onReply), requestOptions());
}

RequestOptions StatisticsScreen::requestOptions() {
    RequestOptions options = waitedFor();
    options.quiet = true;
    options.onFailure = [this] {
        // A request can fail after the player has moved on; the error is shown only while this
        // screen is the current one.
        if (scenes.currentName() == scene::statistics) app.showError("Unexpected error");
    };
    return options;
}

}  // namespace quibbix::stats
