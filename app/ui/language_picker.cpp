/*
 * Fills a dialog with a table of languages, a Close button and a globe in the space between them.
 * The picker keeps its own copy of the choice: a tap updates it, tells the owner through `onPick`
 * and redraws the rows. menuLanguageChoice() supplies such a choice for the menu language,
 * translating between row indexes and the language's numbers.
 */
#include "app/ui/language_picker.h"

#include "app/state/languages.h"
#include "app/ui/controls.h"
#include "platform/widgets/table_view.h"

namespace quibbix {
namespace {

constexpr float rowHeight = 36;

/// A watermark, in the room that the few languages leave.
void addGlobe(Node& panel, const Rect& room) {
    const float side = 0.7F * room.height;
    panel.add<Image>("images/globe.png", Rect::around(room.centre(), {side, side}));
}

}  // namespace

LanguagePicker::LanguagePicker(Stage& stage, App& app, LanguageChoice choice)
    : Dialog(stage, app, {.box = {0.8F, 0.5F}, .closesOnTouchOutside = choice.closesOnTouchOutside}),
      choice_(std::move(choice)) {
    const float margin = app.layout.margin;
    // A sixth of the width goes on either side, so a panel 300 wide leaves rows of 200.
    const Rect box = panel().localBox().inset(panel().size().width / 6, margin);
    auto& table = panel().add<TableView>(box, [this, margin](Node& row, std::size_t index) {
        const LanguageFlag& language = languageFlags[index];
        drawChoiceRow(row, margin, rowPosition(index, choice_.count), language.image, std::string(language.name), 18,
                      index == choice_.chosen);
    });
    table.setRows(choice_.count, rowHeight);
    table.setLocked(true);
    table.onRowTap([this, &table](std::size_t index) {
        // Has to be set before the reload, since the row drawing compares each index with it to
        // mark the chosen one.
        choice_.chosen = index;
        choice_.onPick(index);
        table.reload();
    });
    const Button& closeButton = addBottomButton("Close", [this] {
        // Only this button runs `onCloseButton`; a dialog closed by the back key or a tap outside
        // does not.
        close();
        if (choice_.onCloseButton) choice_.onCloseButton();
    });
    // Three rows, for example, end 3 * 36 = 108 below the top of the table, and the globe gets
    // what is left above the button.
    const float rowsEnd = box.y + rowHeight * static_cast<float>(choice_.count);
    addGlobe(panel(), {box.x, rowsEnd, box.width, closeButton.box().y - rowsEnd});
}

LanguageChoice menuLanguageChoice(App& app) {
    return {.count = menuLanguageCount,
            .chosen = static_cast<std::size_t>(app.state.currentLang) - 1,
            .onPick = [&app](std::size_t index) {
                const int number = static_cast<int>(index) + 1;
                app.state.currentLang = static_cast<MenuLanguage>(number);
                setSystemSettings(app.platform.files, "language", number);
            }};
}

}  // namespace quibbix
