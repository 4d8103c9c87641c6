/*
 * Shows the word lists as a table in which a tap writes the choice straight to the app's state.
 * The rows read that same state when they are drawn, so a reload is enough to move the mark.
 */
#include "app/ui/word_list_chooser.h"

#include "app/ui/controls.h"
#include "platform/widgets/table_view.h"

namespace quibbix {
namespace {

void rowRenderWordList(const App& app, Node& row, const WordListEntry& entry) {
    drawChoiceRow(row, app.layout.margin, RowPosition::Middle, entry.flagImage, app.tr(entry.displayText), textSize_M,
                  entry.list == app.state.currentWordList);
}

}  // namespace

WordListChooser::WordListChooser(Stage& stage, App& app, const Rect& box) : Node(stage, box.inset(rimOverhang, 0)) {
    auto& table = add<TableView>(
        localBox(), [&app](Node& row, std::size_t index) { rowRenderWordList(app, row, wordListsList[index]); });
    std::vector<float> heights(wordListsList.size());
    // Unlisted entries keep a row of height 0, so a row's index is still its index in
    // `wordListsList`, as the drawing and the tap handler assume.
    std::ranges::transform(wordListsList, heights.begin(), [](auto& entry) { return entry.listed ? rowHeight : 0; });
    table.setRows(heights);
    // Scrolling is needed only when the box is lower than the listed rows together, 3 * 30 = 90.
    table.setLocked(box.height >= fullHeight);
    table.onRowTap([&table, &app](std::size_t index) {
        app.state.currentWordList = wordListsList[index].list;
        table.reload();
    });
    addRim(*this, colour::cream);
}

}  // namespace quibbix
