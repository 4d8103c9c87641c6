#include "settings/menu/menu_view.h"

#include "platform/display/text.h"
#include "platform/widgets/switch.h"

namespace quibbix::settings {
namespace {

constexpr float rowHeight = 36;
constexpr float sideMargin = 16;
constexpr float padding = 12;
constexpr Size iconSize{24, 24};

float addSwitch(Node& card, Point right, bool& choice) {
    constexpr float width = Switch::standardSize.width;
    card.add<Switch>(right - Point{width / 2, 0}, choice, [&choice](bool on) { choice = on; });
    return width;
}

float addIcons(Node& card, Point right, std::string_view image, Size size, int count = 1) {
    float taken = 0;
    for (int icon = 0; icon < count; ++icon) {
        card.add<Image>(image, Rect::around(right - Point{taken, 0}, size, anchor::right));
        taken += size.width;
    }
    return taken;
}

float addInfoIcon(Node& card, Point right, App& app, TextKey info) {
    // A finger that misses the icon would set off the row, so the whole end of the row counts.
    const Size reach{iconSize.width + 2 * padding, rowHeight};
    card.add(Rect::around(card.localBox().point(anchor::right), reach, anchor::right)).onTap([&app, info] {
        app.showAlert("Info", info);
    });
    return addIcons(card, right, "images/questionmark.png", iconSize);
}

}  // namespace

MenuView::MenuView(Stage& stage, const Rect& box, App& app, SwitchChoices& choices, std::function<void(RowId)> onChoose)
    : TableView(stage, box, [this](Node& slot, std::size_t index) { drawRow(slot, rows_[index]); }),
      app_(app),
      choices_(choices) {
    onRowTap([this, onChoose = std::move(onChoose)](std::size_t index) { onChoose(rows_[index].id); });
}

void MenuView::show(std::vector<MenuRow> rows) {
    rows_ = std::move(rows);
    setRows(rows_.size(), rowHeight);
}

void MenuView::drawRow(Node& slot, const MenuRow& row) {
    Node& card = slot.add(slot.localBox().inset(sideMargin, 0));
    const Rect room = card.localBox().inset(padding, 0);
    if (row.id == RowId::Header) {
        card.add<Text>(
            app_.tr(row.label), room.point(anchor::bottomLeft) - Point{0, 5},
            TextStyle{
                .size = textSize_M, .weight = Weight::Bold, .anchor = anchor::bottomLeft, .maxWidth = room.width});
        return;
    }
    addRowBackground(card, row.position);
    const float free = room.width - drawAccessory(card, room.point(anchor::right), row) - padding;
    card.add<Text>(app_.tr(row.label), room.point(anchor::left),
                   TextStyle{.size = textSize_M, .colour = colour::black, .anchor = anchor::left, .maxWidth = free});
}

float MenuView::drawAccessory(Node& card, Point right, const MenuRow& row) {
    switch (row.id) {
    case RowId::Zoom:
        return addSwitch(card, right, choices_.zoom);
    case RowId::Sound:
        return addSwitch(card, right, choices_.sound);
    case RowId::Rating:
        return addIcons(card, right, "images/goldStar.png", {20, 20}, 5);
    case RowId::SocialPage:
        return addIcons(card, right, "images/fbLogo.png", iconSize);
    default:
        return row.info ? addInfoIcon(card, right, app_, *row.info) : 0;
    }
}

}  // namespace quibbix::settings
