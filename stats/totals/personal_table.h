#pragma once

#include "app/ui/controls.h"
#include "platform/widgets/table_view.h"
#include "stats/totals/player_totals.h"

namespace quibbix::stats {

struct ListRow {
    enum class Kind { Item, Header, Rating, Average, WordLists, Special };

    std::string label;
    std::string value;
    Kind kind = Kind::Item;
};

enum class Whose { Own, Other };

/// A player's values, with the word-list flags and the special switch that narrow them. Only the player's own table
/// has the rating badge and the chart icon.
class PersonalTable : public TableView {
public:
    PersonalTable(Stage& stage, App& app, const Rect& box, PlayerTotals& totals, Whose whose);

    /// The values follow the screen's own rows.
    void show(std::vector<ListRow> leading, const PersonalValues& values);

private:
    void drawRow(Node& row, std::size_t index);
    RowPosition positionOf(std::size_t index) const;
    void drawValue(Node& row, const ListRow& item);
    void drawFlags(Node& row);

    App& app_;
    PlayerTotals& totals_;
    Whose whose_;
    std::vector<ListRow> rows_;
};

}  // namespace quibbix::stats
