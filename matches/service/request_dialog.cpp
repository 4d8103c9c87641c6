/*
 * Builds the shared frame of the match dialogs: a title along the top of the panel and two buttons
 * in its bottom corners. The constructor also sets the word list in the shared state, and the
 * close handler brings back the finder's text fields if the play scene is loaded.
 */
#include "matches/service/request_dialog.h"

#include "app/scenes/scene_hooks.h"
#include "app/ui/controls.h"

namespace quibbix::matches {

RequestDialog::RequestDialog(Stage& stage, App& app, float shareOfHeight)
    : Dialog(stage, app, {.box = {6.F / 7, shareOfHeight}, .darkness = 0.8F, .closesOnTouchOutside = false}) {
    app.state.currentWordList = langToWordList(app.state.currentLang);
    onClose([&app] {
        if (auto* finder = app.scenes.loaded<FinderHooks>(scene::play)) finder->showTextFields();
    });
}

void RequestDialog::addTitle(std::string title, float height) {
    // Placed by its centre: half of `height` below the top edge, the text takes up the strip from
    // there down to `height`.
    panel().add<Text>(std::move(title), area().point(anchor::top) + Point{0, height / 2},
                      TextStyle{.size = textSize_L,
                                .weight = Weight::Bold,
                                .wrap = area().width,
                                .align = Align::Centre,
                                .maxHeight = height});
}

void RequestDialog::addButtons(TextKey sendLabel, Action send) {
    const auto in = [this](Point corner) {
        // The corner serves twice, as a point of the area and as the button's own anchor, so the
        // button lies inside the area, flush with that corner.
        return Rect::around(area().point(corner), {buttonWidth_M, buttonHeight_M}, corner);
    };
    addButton(panel(), in(anchor::bottomLeft), app.tr("Cancel"), [this] { close(); });
    addButton(panel(), in(anchor::bottomRight), app.tr(sendLabel), [this, send = std::move(send)] {
        close();
        send();
    });
}

}  // namespace quibbix::matches
