/*
 * Fetches players from the server and shows them in a table under a column of source buttons and a
 * search row. A tap on a source goes through fetch(), whose reply reaches onPlayers(), which hands
 * the records to list_ for filtering and sorting and then redraws. The filter and sort buttons
 * rearrange the records already held. The table keeps no players of its own: rows and taps both
 * look them up in list_.searchResult() by index, so showList() must follow each change to list_.
 */
#include "matches/new_game/opponent_finder.h"

#include "matches/new_game/player_row.h"

namespace quibbix::matches {
namespace {

// Gives an empty string both for a stranger and for a friend without a name, so drawRow() still
// sets socialName and the row keeps the tall layout its height was chosen for.
std::string socialNameOf(const UserRecord& player, const std::vector<SocialUser>& socialFriends) {
    const auto found = std::ranges::find(socialFriends, player.FacebookId, &SocialUser::id);
    return found == socialFriends.end() ? "" : found->name.value_or("");
}

void showImageOn(Button& button, std::string_view image) {
    button.setStyle({.image = std::string(image)});
    button.setVisible(true);
}

}  // namespace

OpponentFinder::OpponentFinder(Stage& stage, App& app, const Rect& box, const Picks& picks, PlayerAction onPlayerTap)
    : Node(stage, box), app_(app), picks_(picks), list_(app.state.currentUser) {
    // Built from the top down: each part returns where the next begins, and the table takes the
    // height that is left.
    const float top = addSearchRow(addSourceButtons());
    table_ = &add<TableView>(Rect{0, top, box.width, box.height - top},
                             [this](Node& row, std::size_t index) { drawRow(row, index); });
    table_->onRowTap([this, onPlayerTap = std::move(onPlayerTap)](std::size_t index) {
        app_.hideKeyboard();
        onPlayerTap(list_.searchResult()[index]);
    });
}

float OpponentFinder::addSourceButtons() {
    float y = 0;
    const auto addSource = [&](TextKey label, PlayerSource source) {
        // The box hangs from y by its top edge, so y moves on by the button's height and a margin
        // each time.
        const Rect box = Rect::around({size().width / 2, y}, app_.layout.largeButton(), anchor::top);
        addButton(*this, box, app_.tr(label), [this, source] { fetch(source); });
        y = box.bottom() + app_.layout.margin;
    };
    addSource("Friends", PlayerSource::Friends);
    if (app_.state.hasSocialSession()) addSource("Facebook friends", PlayerSource::SocialFriends);
    addSource("Earlier opponents", PlayerSource::EarlierOpponents);
    addSource("Random", PlayerSource::Random);
    return y;
}

float OpponentFinder::addSearchRow(float top) {
    constexpr Size square{searchHeight, searchHeight};
    const float margin = app_.layout.margin;
    const Rect row{0, top, size().width, searchHeight};
    search_ = &add<TextField>(Rect::around(row.centre(), {app_.layout.buttonWidth_L, searchHeight}),
                              app_.tr("Username / Mail"));
    addImageButton(
        *this, Rect::around(row.point(anchor::right), square, anchor::right), "images/searchPic.png",
        [this] { fetch(PlayerSource::Search); }, "images/searchPicb.png");

    // These two get their pictures with the first list.
    sortButton_ =
        &addImageButton(*this, Rect::around({0, top}, square, anchor::topLeft), {}, [this] { switchOrder(); });
    // `top` lies one margin below the last source button, so this button's lower edge is level
    // with that one's, and the sort button sits a margin beneath it.
    filterButton_ = &addImageButton(*this, Rect::around({0, top - margin}, square, anchor::bottomLeft), {},
                                    [this] { nextFilter(); });
    sortButton_->setVisible(false);
    filterButton_->setVisible(false);
    return row.bottom() + margin;
}

void OpponentFinder::fetch(PlayerSource source) {
    app_.hideKeyboard();
    // Set at the tap, whereas shown_ changes only when the reply is shown. Until then the two may
    // differ.
    asked_ = source;
    const auto [endpoint, body] = listRequest(app_, source, search_->text(), list_.filter().langFlag);
    // Each request carries its own number. If Friends goes out as 1 and Random as 2, a late reply
    // 1 still updates the stored friends, but 1 is not lastRequest_, so the table keeps the random
    // players. An unreadable reply to the newest request empties the table.
    auto onReply = [this, source, request = ++lastRequest_](const Reply& reply) {
        const auto players = parseUserRecords(reply.text);
        // The friend list lasts for the whole run, so an error page must not empty it.
        if (players && source == PlayerSource::Friends) app_.state.setFriends(*players);
        // A slow reply must not replace a list that was asked for later.
        if (request == lastRequest_) onPlayers(source, players.value_or(std::vector<UserRecord>()));
    };
    app_.server.post(endpoint, body, requests_->whileAlive(std::move(onReply)), {.waiting = Waiting::CornerSpinner});
}

void OpponentFinder::onPlayers(PlayerSource source, std::vector<UserRecord> players) {
    // Must come before showList(), which takes the row height from it, and drawRow(), which looks
    // up social names by it.
    shown_ = source;
    list_.setPlayers(std::move(players));
    showList();
}

void OpponentFinder::nextFilter() {
    list_.nextFilter();
    // Comes after the filter has moved on, so that the request carries the new language. It goes
    // by asked_, so a random list still on its way is asked for again too.
    if (asked_ == PlayerSource::Random) fetch(PlayerSource::Random);
    showList();
    app_.util.unLoadCornerSpinner();
}

void OpponentFinder::switchOrder() {
    app_.hideKeyboard();
    list_.switchOrder();
    showList();
}

void OpponentFinder::showList() {
    // The sort button offers the other order; the filter button shows the filter in force.
    showImageOn(*sortButton_, list_.order() == PlayerOrder::ByName ? "images/sortClock.png" : "images/sortAlpha.png");
    showImageOn(*filterButton_, list_.filter().image);
    // One height serves the whole table, as all its rows come from the same source.
    table_->setRows(list_.searchResult().size(), playerRowHeight(shown_ == PlayerSource::SocialFriends));
    table_->scrollTo(0);
}

void OpponentFinder::drawRow(Node& row, std::size_t index) {
    const UserRecord& player = list_.searchResult()[index];
    PlayerRowLook look{rowPosition(index, list_.searchResult().size()), picks_.has(player)};
    if (shown_ == PlayerSource::SocialFriends) look.socialName = socialNameOf(player, app_.state.facebookFriends);
    drawPlayerRow(app_, row, player, look);
}

}  // namespace quibbix::matches
