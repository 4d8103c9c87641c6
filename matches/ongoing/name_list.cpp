/*
 * Shows names in a table whose row 0 is a status line, so name n stands in table row n + 1. show()
 * replaces the rows, and the table then calls back to draw them. Pulling the list writes hints
 * into the status line and runs the refresh action given by the owner.
 */
#include "matches/ongoing/name_list.h"

#include "app/ui/controls.h"
#include "app/ui/pull_to_refresh.h"
#include "matches/lists/row_name.h"

namespace quibbix::matches {
namespace {

constexpr float rowHeight = 36;
constexpr float indent = 10;
constexpr float iconSide = 30;

}  // namespace

NameList::NameList(Stage& stage, const Rect& box, App& app, Action refresh)
    : TableView(stage, box,
                [this](Node& row, std::size_t index) { index == 0 ? drawStatus(row) : drawRow(row, index - 1); }),
      app_(app) {
    onRowTap([this](std::size_t index) {
        // A tap on the status row does nothing.
        if (index > 0) rows_[index - 1].onTap();
    });
    const auto showHint = [this](std::string hint) {
        // The text belongs to a drawn row and may be gone, which the weak pointer tells.
        if (status_) status_->setText(std::move(hint));
    };
    // Hints start at a pull of 24, and at 36, a full row, the pull is armed.
    addPullToRefresh(
        app, *this, showHint, std::move(refresh),
        {.hintFrom = rowHeight * 2 / 3, .armedFrom = rowHeight, .enabled = [this] { return !rows_.empty(); }});
}

void NameList::show(std::vector<NameRow> rows) {
    rows_ = std::move(rows);
    // Three names make four rows.
    setRows(rows_.empty() ? 0 : rows_.size() + 1, rowHeight);
}

void NameList::drawStatus(Node& row) {
    status_ = row.add<Text>("", row.localBox().centre(), TextStyle{.colour = colour::pale});
}

void NameList::drawRow(Node& row, std::size_t index) const {
    const Rect iconBox =
        Rect::around(row.localBox().inset(indent / 2, 0).point(anchor::right), {iconSide, iconSide}, anchor::right);
    // Counted among the names alone, so the first name is the top of the block, not the status
    // row.
    addRowBackground(row, rowPosition(index, rows_.size()));
    addRowName(row, rows_[index].name, indent, iconBox.x - indent);
    if (const auto& icon = rows_[index].icon) {
        // The icon is copied, so the alert does not depend on rows_, which show() may have
        // replaced.
        row.add<Image>(icon->image, iconBox).onTap([this, icon = *icon] {
            app_.showAlertText(icon.title, icon.message);
        });
    }
}

}  // namespace quibbix::matches
