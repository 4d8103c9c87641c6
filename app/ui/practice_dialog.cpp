/*
 * Lets the player choose time, special mode and word list, then starts an offline round. The
 * layout is built from both ends: button, toggles and label upwards from the bottom, the message
 * from the top, and the word lists in the middle of what remains. The toggles only record the
 * choice. play() reads it, closes the dialog and leaves the start to a timer.
 */
#include "app/ui/practice_dialog.h"

#include "app/scenes/round_start.h"
#include "app/ui/controls.h"
#include "app/ui/word_list_chooser.h"

namespace quibbix {

PracticeDialog::PracticeDialog(Stage& stage, App& app) : Dialog(stage, app, {.box = {0.8F, 0.8F}}) {
    const float margin = app.layout.margin;
    const Rect area = panel().localBox().inset(0.1F * panel().size().width, 0.05F * panel().size().height);
    const float centre = area.centre().x;

    const Rect playBox = addBottomButton("PLAY", [this] { play(); }).box();
    // Placed one margin above the play button and as wide, so the two time buttons line up with
    // its left and right edges.
    const Rect toggleRow{playBox.x, playBox.y - margin - buttonHeight_M, playBox.width, buttonHeight_M};
    const auto addToggle = [&](Point side, TextKey label, bool triple) {
        const Rect box = Rect::around(toggleRow.point(side), {buttonWidth_S, buttonHeight_M}, side);
        return &addButton(panel(), box, app.tr(label), [this, triple] { chooseTime(triple); });
    };
    normalButton_ = addToggle(anchor::left, "Normal", false);
    tripleButton_ = addToggle(anchor::right, "3x time", true);
    // Needs both button pointers, as it restyles the two together; it must stay after the lines
    // that set them.
    chooseTime(false);
    special_ = &panel().add<Switch>(toggleRow.centre(), true);
    const auto& label = panel().add<Text>(app.tr("Special mode"), Point{centre, toggleRow.y - margin},
                                          TextStyle{.size = textSize_S, .anchor = anchor::bottom});

    const auto& message = panel().add<Text>(
        app.tr("offlineMessage1"), Point{centre, area.y},
        TextStyle{.size = textSize_S, .anchor = anchor::top, .wrap = area.width, .align = Align::Centre});
    // Halfway between the message's lower edge and the label's upper edge: with those at 100 and
    // 300, the chooser is centred on 200.
    const Point between{centre, (message.box().bottom() + label.box().y) / 2};
    panel().add<WordListChooser>(app, Rect::around(between, {area.width, WordListChooser::fullHeight}));
}

void PracticeDialog::chooseTime(bool triple) {
    tripleTime_ = triple;
    normalButton_->setStyle(triple ? buttonStyle() : chosenButtonStyle());
    tripleButton_->setStyle(triple ? chosenButtonStyle() : buttonStyle());
}

void PracticeDialog::play() {
    // The screen behind stays as the dialog left it, for the moment until the round.
    onClose({});
    close();
    // Everything is captured by value except the app, because the dialog has closed by the time
    // the timer fires and must not be reached through `this`.
    auto start = [&app = app, special = special_->isOn(), triple = tripleTime_, from = app.scenes.currentName()] {
        // If the scene has changed during the delay, the player is elsewhere and the start is
        // dropped.
        if (app.scenes.currentName() != from) return;
        // Special mode begins at level 0. An empty value means an ordinary round, so 0 and empty
        // are not the same.
        app.state.specialLevel = special ? std::optional(0) : std::nullopt;
        app.state.prevScene = from;
        const Millis time = standardRoundTime(special) * (triple ? 3 : 1);
        app.go(scene::game, Effect::Fade, RoundStartParams{.isOffline = true, .time = time});
    };
    app.platform.timers.after(100ms, std::move(start));
}

}  // namespace quibbix
