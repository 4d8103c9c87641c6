#pragma once

#include "app/app.h"
#include "platform/widgets/table_view.h"
#include "settings/menu/menu_rows.h"

namespace quibbix::settings {

/// The switches as the player has left them. A row that is drawn again starts from here.
struct SwitchChoices {
    bool zoom = false;
    bool sound = false;
};

/// The scrolling list of the settings.
class MenuView : public TableView {
public:
    MenuView(Stage& stage, const Rect& box, App& app, SwitchChoices& choices, std::function<void(RowId)> onChoose);

    /// Draws them in the menu language of this moment.
    void show(std::vector<MenuRow> rows);

private:
    void drawRow(Node& slot, const MenuRow& row);
    /// What stands at the right end of a row. Gives the width that it takes.
    float drawAccessory(Node& card, Point right, const MenuRow& row);

    App& app_;
    SwitchChoices& choices_;
    std::vector<MenuRow> rows_;
};

}  // namespace quibbix::settings
