#pragma once

#include "matches/new_game/list_requests.h"
#include "matches/new_game/picks.h"
#include "matches/new_game/player_list.h"
#include "platform/widgets/button.h"
#include "platform/widgets/table_view.h"
#include "platform/widgets/text_field.h"

namespace quibbix::matches {

/// The buttons that fetch a list of players, the search, and the list itself.
class OpponentFinder : public Node {
public:
    using PlayerAction = std::function<void(const UserRecord&)>;

    /// Of the search field, and the side of the square buttons beside it.
    static constexpr float searchHeight = 34;

    OpponentFinder(Stage& stage, App& app, const Rect& box, const Picks& picks, PlayerAction onPlayerTap);

    void showPicks() { table_->reload(); }
    void showSearchField(bool shown) { search_->setVisible(shown); }
    /// The replies that are still to come are of no interest.
    void abandonRequests() { requests_.emplace(); }

private:
    struct Requests : Lifetime {};

    /// Both return the y at which the next thing goes.
    float addSourceButtons();
    float addSearchRow(float top);

    void fetch(PlayerSource source);
    void onPlayers(PlayerSource source, std::vector<UserRecord> players);
    void nextFilter();
    void switchOrder();
    void showList();
    void drawRow(Node& row, std::size_t index);

    App& app_;
    const Picks& picks_;
    PlayerList list_;
    std::optional<PlayerSource> asked_;
    std::optional<PlayerSource> shown_;
    unsigned lastRequest_ = 0;
    std::optional<Requests> requests_{std::in_place};

    TextField* search_ = nullptr;
    Button* sortButton_ = nullptr;
    Button* filterButton_ = nullptr;
    TableView* table_ = nullptr;
};

}  // namespace quibbix::matches
