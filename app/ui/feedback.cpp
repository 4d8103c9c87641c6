/*
 * Shows waiting, short messages and rating badges on the notices layer, apart from the scenes.
 * Each load call starts its spinner and subscribes to the back key, and the matching unload call
 * undoes both. The cross, the back key and a change of scene all lead to those same unload calls.
 * The toast is one node that is emptied and filled anew for each message, and a tap on a badge
 * goes through it too.
 */
#include "app/ui/feedback.h"

#include "app/app.h"
#include "app/ui/controls.h"
#include "platform/display/shapes.h"

namespace quibbix {
namespace {

constexpr double silverLim = 1700;
constexpr double goldLim = 1900;
constexpr double platinumLim = 2100;

// Each limit belongs to the tier below it: exactly 1900 is silver, and 1900.5 is gold.
TextKey tierOf(double score) {
    if (score > platinumLim) return "platinum";
    if (score > goldLim) return "gold";
    if (score > silverLim) return "silver";
    return "bronze";
}

Spinner& addSpinner(Node& parent, const Rect& box) {
    return parent.add<Spinner>("images/spinner.png", box, 10.F, 20ms);
}

}  // namespace

Feedback::Feedback(App& app) : app_(app), waiting_(app.platform.stage.layer(Layer::Notices).add(app.layout.screen)) {
    const Layout& layout = app.layout;
    Node& layer = *waiting_.parent();

    waiting_.setVisible(false);
    waiting_.blockTouches();
    waiting_.add<Image>("images/background.png", layout.centre).setTint(colour::black.faded(0.5F));
    spinner_ = &addSpinner(waiting_, Rect::around(layout.centre, {80, 80}));
    addImageButton(waiting_, layout.corner(anchor::bottomRight, 0.1F * layout.width), "images/cross.png", [this] {
        app_.server.killAllNetworkRequests();
        unLoadSpinner();
    });
    // Added to the layer and not to the waiting node, so it can turn while the screen stays usable
    // and is not hidden along with the large spinner. On a 400 by 800 screen its side is 40 - 2 *
    // 8 = 24.
    cornerSpinner_ = &addSpinner(layer, layout.corner(anchor::bottomLeft, 0.1F * layout.width - 2 * layout.margin));
    toast_ = &layer.add();

    sceneChanges_ = app.scenes.onChange([this] {
        unLoadSpinner();
        unLoadCornerSpinner();
    });
}

// The screen's own handler gets the same press. One that closes the tutorial is meant for nothing else.
Subscription Feedback::cancelOnBackKey(void (Feedback::*hide)()) {
    // The member pointer lets both spinners share this handler. It does nothing while a button is
    // pressed or the intro is showing.
    return app_.platform.stage.keyboard().onKey([this, hide](const KeyEvent& event) {
        if (event.isBackRelease() && !app_.state.buttonIsPressed && !app_.state.isShowingIntro) {
            app_.server.killAllNetworkRequests();
            (this->*hide)();
        }
        return false;
    });
}

void Feedback::loadSpinner() {
    app_.platform.stage.touches().cancelAll();
    waiting_.setVisible(true);
    // Both spinners raise this count and hiding leaves it alone. A caller that noted 5 and now
    // reads 6 knows that somebody else has asked for a spinner since.
    ++spinnerLoads_;
    spinner_->start();
    spinnerKey_ = cancelOnBackKey(&Feedback::unLoadSpinner);
}

void Feedback::unLoadSpinner() {
    waiting_.setVisible(false);
    spinner_->stop();
    spinnerKey_.cancel();
}

void Feedback::loadCornerSpinner() {
    ++spinnerLoads_;
    cornerSpinner_->start();
    cornerKey_ = cancelOnBackKey(&Feedback::unLoadCornerSpinner);
}

void Feedback::unLoadCornerSpinner() {
    cornerSpinner_->stop();
    cornerKey_.cancel();
}

void Feedback::showPopText(std::string text, Millis time) {
    constexpr std::size_t bytesPerRow = 25;
    // An estimate from bytes, not characters, so a letter that takes two bytes in UTF-8 counts
    // twice. A text of 60 bytes gives 60 / 25 + 1 = 3 rows, and with a text size of 12 a box 72
    // high.
    const std::size_t rows = text.size() / bytesPerRow + 1;
    const Layout& layout = app_.layout;
    const Rect box = Rect::around(layout.centre, {0.6F * layout.width, 2 * textSize_S * static_cast<float>(rows)});
    toast_->clear();
    // Without a backing, the rows of a list would show through the message.
    toast_->add<Rectangle>(box.inset(-1.5F, -1.5F), colour::pale, 6.5F);
    toast_->add<Rectangle>(box, colour::black.faded(0.8F), 5.F);
    toast_->add<Text>(
        std::move(text), layout.centre,
        TextStyle{
            .size = textSize_S, .wrap = 0.8F * box.width, .align = Align::Centre, .maxHeight = 0.8F * box.height});
    // It hides whichever toast shows by then.
    app_.platform.timers.after(time, [this] { toast_->clear(); });
}

Image& Feedback::getBadge(Node& parent, const Rect& box, std::optional<double> score) {
    // A player without a score counts as 0 and so gets the bronze badge.
    const TextKey tier = tierOf(score.value_or(0));
    auto& badge = parent.add<Image>("images/" + std::string(tier.key()) + ".png", box);
    badge.onTap([this, tier] { showPopText(app_.tr(tier), 2000ms); });
    return badge;
}

}  // namespace quibbix
