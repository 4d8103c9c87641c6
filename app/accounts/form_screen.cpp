/*
 * Lays out and moves the form that the account screens share. The constructor places Back first,
 * and each later stackButton or stackField call takes the next box upwards through nextBox, so the
 * order of calls is the order on the screen. Field events raise and lower the whole form, and swap
 * the background along with it.
 */
#include "app/accounts/form_screen.h"

#include "app/ui/controls.h"

namespace quibbix {

FormScreen::FormScreen(App& app) : Screen(app), form_(view().add(layout.screen)), top_(layout.height) {
    view().onTap([&app] { app.hideKeyboard(); });
    stackButton("Back", [this] { onBack(); });
}

// top_ is the upper edge of what is already stacked. With a height of 480 and a margin of 10, the
// first box goes above 470; if it is 60 tall, top_ becomes 410 and the next box goes above 400.
Rect FormScreen::nextBox(Size size) {
    const Rect box = layout.centredAbove(top_ - layout.margin, size);
    top_ = box.y;
    return box;
}

void FormScreen::stackButton(TextKey label, Action action) {
    addButton(form_, nextBox(layout.largeButton()), tr(label), std::move(action));
}

TextField& FormScreen::stackField(TextKey placeholder, FieldKind kind) {
    auto& field = form_.add<TextField>(nextBox({layout.textFieldWidth, textFieldHeight}), tr(placeholder), kind);
    field.onEvent([this](FieldEvent event) { onField(event); });
    return field;
}

void FormScreen::onField(FieldEvent event) {
    if (event == FieldEvent::Submitted) return app.hideKeyboard();
    if (event == FieldEvent::Edited) return;
    const bool editing = event == FieldEvent::Began;
    // An event other than Submitted, Edited or Began counts as the end of editing and brings the
    // form back to 0. At a height of 480 the raised form sits at -240.
    form_.transition({.time = 200ms, .position = Point{0, editing ? -layout.height / 2 : 0}});
    // The raised form would lie across the logo.
    app.setBackground(editing ? "images/background.png" : "images/startscreen.png");
}

// Undoes hideForm, which a successful login calls; otherwise a screen shown again would have no
// form.
void FormScreen::onWillShow(const SceneParams& /*params*/) {
    form_.setVisible(true);
}

void FormScreen::onBack() {
    app.hideKeyboard();
    app.go(scene::startscreen, Effect::SlideRight);
}

}  // namespace quibbix
