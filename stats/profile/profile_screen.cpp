/*
 * Shows another player's heading, friendship, head-to-head record and personal totals, redrawn as
 * the replies come in. `onWillShow` creates the `Relation` for this visit and starts loading the
 * totals. Once the player's record is there, `friendDataIsSet` draws it and lets the relation ask
 * the server. Both the relation and the totals report back through `showValues`, which rebuilds
 * the table from whatever is known by then.
 */
#include "stats/profile/profile_screen.h"

#include "app/services/ads.h"
#include "app/state/languages.h"
#include "matches/service/challenge_dialog.h"
#include "stats/score_bar/score_bar.h"

namespace quibbix::stats {
namespace {

constexpr float headingHeight = 44;
constexpr float headingGap = 10;
constexpr Size badgeSize{36, 36};
constexpr Size flagSize{28, 28};
constexpr Size friendButtonSize{150, buttonHeight_M};

}  // namespace

// The friend button is placed below the heading and the table below the button, so these members
// must be declared in that order.
ProfileScreen::ProfileScreen(App& app)
    : Screen(app),
      heading_(view().add(Rect{0, layout.margin, layout.width, headingHeight})),
      friendButton_(addButton(view(), layout.centredBelow(heading_.box().bottom(), friendButtonSize), {},
                              [this] { relation_->isFriend() ? relation_->removeFriend() : relation_->addFriend(); })),
      table_(
          view().add<PersonalTable>(app, tableAboveBar(layout, friendButton_.box().bottom()), totals_, Whose::Other)),
      challengeButton_(addButton(view(), sideButtonAboveBar(layout), tr("Challenge"), [this] { challenge(); })) {
    addButton(view(), layout.backButtonAboveBar(), tr("Back"), [this] { onBack(); });
}

void ProfileScreen::onWillShow(const SceneParams& /*params*/) {
    showAds(app);
    const auto onRecord = [this] {
        recordReady_ = true;
        totals_.setRecord(*state.currentFriendData);
    };
    // Created before the totals are loaded, because their callback runs `showValues`, which reads
    // `relation_` without a check.
    relation_.emplace(
        app, [this] { showValues(); }, onRecord);
    totals_.forgetPlayer();
    totals_.load(state.currentFriendId);
    showScoreBar(app);
    table_.scrollTo(0);
    // With the record at hand the page is filled at once. Otherwise it shows an empty name and
    // default figures under a spinner until `friendDataIsSet` is called.
    if (state.currentFriendData) return friendDataIsSet();

    app.util.loadCornerSpinner();
    drawHeading();
    showValues();
}

void ProfileScreen::onWillLeave() {
    // Loading stops first: a totals callback after the reset would reach an empty `relation_`.
    totals_.stopLoading();
    relation_.reset();
}

void ProfileScreen::friendDataIsSet() {
    app.util.unLoadCornerSpinner();
    // On the first visit the totals wait for the record that `relation_->load()` brings, and
    // `onRecord` passes it on.
    if (recordReady_) totals_.setRecord(*state.currentFriendData);
    drawHeading();
    showValues();
    relation_->load();
}

void ProfileScreen::drawHeading() {
    const UserRecord player = state.currentFriendData.value_or(UserRecord{});
    // The badge's room is set aside on both sides, which keeps the name centred and also suffices
    // for the narrower flag.
    const float room = layout.width - 2 * (layout.margin + badgeSize.width + headingGap);
    heading_.clear();
    const Rect title = heading_
                           .add<Text>(player.UserName, heading_.localBox().centre(),
                                      TextStyle{.size = 24, .weight = Weight::Bold, .maxWidth = room})
                           .box()
                           .inset(-headingGap, 0);
    heading_.add<Image>(flagImageOf(lowerAscii(player.LanguageLocale)),
                        Rect::around(title.point(anchor::right), flagSize, anchor::left));
    // A challenge needs the player's id and name, so the button waits for the record.
    challengeButton_.setVisible(state.currentFriendData.has_value());
    if (!state.currentFriendData) return;
    app.util.getBadge(heading_, Rect::around(title.point(anchor::left), badgeSize, anchor::right), player.GlobalScore);
}

void ProfileScreen::showValues() {
    const HeadToHeadRecord& record = relation_->headToHead();
    const std::string name = state.currentFriendData ? state.currentFriendData->UserName : "";
    friendButton_.setLabel(relation_->isFriend() ? tr("Remove friend") : tr("Add friend"));
    table_.show({{state.currentUserData.UserName + " - " + name, {}, ListRow::Kind::Header},
                 {tr("Total games:"), figure(record.totGame)},
                 {tr("You won:"), figure(record.youWon)},
                 {tr("You lost:"), figure(record.youLost)},
                 {tr("Draw:"), figure(record.draws())},
                 {tr("First game:"), record.firstGame},
                 {tr("Personal"), {}, ListRow::Kind::Header}},
                totals_.values().value_or(PersonalValues{}));
}

void ProfileScreen::challenge() {
    if (const auto& player = state.currentFriendData)
        matches::requestNewMatchAlert(app, player->UserId, player->UserName);
}

}  // namespace quibbix::stats
