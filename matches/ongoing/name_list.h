#pragma once

#include "app/app.h"
#include "platform/widgets/table_view.h"

namespace quibbix::matches {

/// A sign at the end of a row, and the alert that explains it.
struct RowIcon {
    std::string_view image;
    TextKey title;
    std::string message;
};

struct NameRow {
    std::string name;
    std::optional<RowIcon> icon;
    Action onTap;
};

/// A list of players' names under a status row, which shows the hints of a pull.
class NameList : public TableView {
public:
    NameList(Stage& stage, const Rect& box, App& app, Action refresh);

    /// Without rows there is no status row either, and nothing to pull.
    void show(std::vector<NameRow> rows);

private:
    void drawStatus(Node& row);
    void drawRow(Node& row, std::size_t index) const;

    App& app_;
    std::vector<NameRow> rows_;
    Weak<Text> status_;
};

}  // namespace quibbix::matches
