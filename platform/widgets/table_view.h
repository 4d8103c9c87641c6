#pragma once

#include <map>

#include "platform/widgets/scroll_view.h"

namespace quibbix {

/// A list of any length that holds nodes only for the rows in view.
class TableView : public ScrollView {
public:
    /// Fills an empty row, which has its size, whenever it comes into view. Rows of no height are never drawn.
    using RowRenderer = std::function<void(Node& row, std::size_t index)>;

    TableView(Stage& stage, const Rect& box, RowRenderer renderer);

    /// Replaces the rows, and keeps the scroll position as far as the new ones reach.
    void setRows(const std::vector<float>& heights);
    void setRows(std::size_t count, float height) { setRows(std::vector(count, height)); }
    /// Draws the rows in view again.
    void reload();

    std::optional<std::size_t> rowAt(Point onScreen) const;
    void onRowTap(std::function<void(std::size_t index)> action);

private:
    void contentMoved() override;
    std::size_t rowCount() const { return tops_.size() - 1; }
    std::size_t firstRowEndingBelow(float y) const;

    RowRenderer renderer_;
    std::vector<float> tops_{0};  ///< Of every row, and the bottom of the last.
    std::map<std::size_t, Node*> shown_;
    std::optional<std::size_t> pressed_;
};

}  // namespace quibbix
