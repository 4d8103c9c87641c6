/*
 * Sets up a modal box over a dark layer that takes the touches, and tears it down again. The dark
 * layer, the key handler and the scene handler are separate triggers, but each of them ends in
 * close(), which undoes what the constructor registered and set.
 */
#include "app/ui/dialog.h"

#include "app/ui/back_key.h"
#include "app/ui/controls.h"
#include "platform/display/shapes.h"

namespace quibbix {

Dialog::Dialog(Stage& stage, App& app, const DialogOptions& options) : Node(stage, app.layout.screen), app(app) {
    app.state.isShowingAlert = true;
    stage.touches().cancelAll();
    app.hideKeyboard();

    auto& darkLayer = add<Rectangle>(localBox(), colour::black.faded(options.darkness));
    darkLayer.blockTouches();
    if (options.closesOnTouchOutside) darkLayer.onTap([this] { close(); });

    // Fractions become lengths: a box of {0.8, 0.5} on a 400 by 800 screen is 320 by 400.
    const Size size{options.box.width * app.layout.width, options.box.height * app.layout.height};
    panel_ = &add<Image>(boxBackground, Rect::around(app.layout.centre, size));
    if (size.width > 0) addRim(*panel_, colour::deepTeal);
    panel_->onTap([&app] { app.hideKeyboard(); });

    keys_ = stage.keyboard().onKey([this](const KeyEvent& event) {
        if (takeBackPress(this->app.state, event) || (event.key == extraKey_ && !event.down)) close();
        return true;
    });
    sceneChanges_ = app.scenes.onChange([this] { close(); });
}

Button& Dialog::addBottomButton(TextKey label, Action action) {
    const Point bottom = panel_->localBox().point(anchor::bottom) - Point{0, app.layout.margin};
    return addButton(*panel_, Rect::around(bottom, app.layout.largeButton(), anchor::bottom), app.tr(label),
                     std::move(action));
}

void Dialog::close() {
    // Several triggers can fire for one dialog. Whichever comes after the first finds no parent
    // and stops here, so the callback runs once.
    if (!parent()) return;
    remove();
    keys_.cancel();
    sceneChanges_.cancel();
    // Lowered before the callback runs, because the callback may open another dialog, which raises
    // the flag again.
    app.state.isShowingAlert = false;
    if (onClose_) onClose_();
}

}  // namespace quibbix
