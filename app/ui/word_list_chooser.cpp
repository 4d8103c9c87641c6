#include "app/ui/word_list_chooser.h"

#include "app/ui/controls.h"

namespace quibbix {
namespace {

void rowRenderWordList(const App& app, Node& row, const WordListEntry& entry) {
    drawChoiceRow(row, app.layout.margin, RowPosition::Middle, entry.flagImage, app.tr(entry.displayText), textSize_M,
                  entry.list == app.state.currentWordList);
}

}  // namespace

WordListChooser::WordListChooser(Stage& stage, App& app, const Rect& box)
    : TableView(stage, box,
                [&app](Node& row, std::size_t index) { rowRenderWordList(app, row, wordListsList[index]); }) {
    std::vector<float> heights(wordListsList.size());
    std::ranges::transform(wordListsList, heights.begin(), [](auto& entry) { return entry.listed ? rowHeight : 0; });
    setRows(heights);
    setLocked(box.height >= fullHeight);
    onRowTap([this, &app](std::size_t index) {
        app.state.currentWordList = wordListsList[index].list;
        reload();
    });
}

}  // namespace quibbix
