/*
 * Declares a table that holds both rankings and points at the one on show, so a list that has been
 * read needs no second request when the user switches back.
 */
#pragma once

#include "app/app.h"
#include "platform/widgets/table_view.h"
#include "stats/statistics/rank_row.h"

namespace quibbix::stats {

/// The global ranking or that of the friends, each fetched when it is first wanted.
class RankingTable : public TableView {
public:
    RankingTable(Stage& stage, App& app, const Rect& box, RequestOptions requestOptions);

    void showSelected();
    void switchList();
    bool showsFriends() const { return selected_ == &friends_; }
    // Call this only while the selected list has rows; an index past its end throws.
    const RankRow& playerAt(std::size_t index) const { return selected_->rows->at(index); }

private:
    struct List {
        std::string_view endpoint;
        // Empty until a reply has been read. A ranking without players still counts as read.
        std::optional<std::vector<RankRow>> rows;
    };

    void request(List& list);
    void refill();
    void drawRow(Node& row, std::size_t index) const;

    App& app_;
    RequestOptions requestOptions_;
    List global_{"get_global_rank.php"};
    List friends_{"get_friend_rank.php"};
    List* selected_ = &global_;
};

}  // namespace quibbix::stats
