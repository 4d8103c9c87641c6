#include "settings/dialogs/dialog_box.h"

#include "app/ui/controls.h"
#include "platform/display/text.h"

namespace quibbix::settings {

DialogBox::DialogBox(Stage& stage, App& app, TextKey title) : Dialog(stage, app, {.box = {0.8F, 0.8F}}) {
    const Layout& layout = app.layout;
    const Rect heading = take(2 * layout.margin, {layout.textFieldWidth, 30});
    panel().add<Text>(app.tr(title), heading.centre(),
                      TextStyle{.size = textSize_L, .weight = Weight::Bold, .maxWidth = heading.width});
    addUnderline(panel(), take(layout.margin, {}).y);
    addBottomButton("Cancel", [this] { close(); });
}

Rect DialogBox::take(float gap, Size size) {
    const Rect box = Rect::around({panel().size().width / 2, filled_ + gap}, size, anchor::top);
    filled_ = box.bottom();
    return box;
}

void DialogBox::stackText(TextKey text, float size) {
    const TextStyle style{
        .size = size, .anchor = anchor::top, .wrap = app.layout.textFieldWidth, .align = Align::Centre};
    auto& paragraph = panel().add<Text>(app.tr(text), Point{}, style);
    paragraph.setBox(take(size, paragraph.size()));
}

TextField& DialogBox::stackField(TextKey label, FieldKind kind) {
    const Layout& layout = app.layout;
    const Rect line = take(2 * layout.margin, {layout.textFieldWidth, 20});
    panel().add<Text>(app.tr(label), line.point(anchor::left),
                      TextStyle{.size = 14, .colour = colour::pale, .anchor = anchor::left, .maxWidth = line.width});
    return panel().add<TextField>(take(0, {line.width, textFieldHeight}), "", kind);
}

void DialogBox::stackButton(TextKey label, Action action) {
    addButton(panel(), take(4 * app.layout.margin, app.layout.largeButton()), app.tr(label), std::move(action));
}

}  // namespace quibbix::settings
