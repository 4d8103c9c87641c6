/*
 * Lays out the controls under the rack and keeps them in step with the round, which it only reads.
 * Presses leave through the actions given to the constructor, and the owner calls refreshClock and
 * refreshScore after a change. A risen score shows in a second, larger text for 600 ms, during
 * which shownScore_ still holds the old value.
 */
#include "round/scene/control_panel.h"

#include "app/ui/controls.h"

namespace quibbix::round {
namespace {

constexpr Millis scorePopTime = 600ms;
constexpr float buttonHeight = 1.5F * buttonHeight_S;
constexpr Size iconSize = Size{32, 32} * 0.8F;
constexpr float iconToText = 15;

}  // namespace

ControlPanel::ControlPanel(Stage& stage, const App& app, const Round& round, Actions actions)
    : Node(stage, stage.content()), app_(app), round_(round) {
    const Layout& layout = app.layout;
    const Rect collectBox = layout.centredBelow(round.field().rackBox().bottom() + layout.margin,
                                                {layout.width / 2 - layout.margin, buttonHeight});
    collectButton_ = &addButton(*this, collectBox, app.tr("Collect"), std::move(actions.collect));

    const Rect cancelBox =
        Rect::around({layout.margin, layout.height - layout.margin}, {buttonWidth_M, buttonHeight}, anchor::bottomLeft);
    cancelButton_ = &addButton(*this, cancelBox, app.tr("Cancel"), std::move(actions.releaseCancel));
    cancelButton_->onPress(std::move(actions.pressCancel));
    cancelButton_->onCancel(std::move(actions.abortCancel));

    // The row's middle lies 15.8 above Cancel's top edge: half of the 25.6 high icon and a gap of
    // 3.
    addTimeAndScore(cancelBox.y - iconSize.height / 2 - 3);
    refreshClock();
}

// On a short screen the row reaches up beside Collect.
void ControlPanel::addTimeAndScore(float y) {
    TextStyle style{.size = textSize_L, .weight = Weight::Bold, .anchor = anchor::left};

    const Point timer{22, y};
    timeGroup_ = &add();
    timeGroup_->add<Image>("images/timer.png", Rect::around(timer, iconSize));
    timeText_ = &timeGroup_->add<Text>("", timer + Point{iconToText, 0}, style);

    // Collect must exist by now, as the score is placed from its right edge. The icon is centred
    // 12.8 beyond that edge, so its left side touches it, and the number begins 15 right of the
    // icon's centre.
    const Point score{collectButton_->box().right() + iconSize.width / 2 + iconToText, y};
    style.maxWidth = size().width - score.x - 2;
    add<Image>("images/score.png", Rect::around(score - Point{iconToText, 0}, iconSize));
    scoreText_ = &add<Text>("0", score, style);
    style.size *= 2;
    poppedScoreText_ = &add<Text>("", score, style);
    setPopping(false);
}

void ControlPanel::refreshClock() {
    timeText_->setText(std::to_string(round_.clock().secondsLeft()));
    cancelButton_->setVisible(round_.clock().hasStarted());
    cancelButton_->setLabel(cancelLabel());
}

std::string ControlPanel::cancelLabel() const {
    const auto& hold = round_.clock().cancelHold();
    if (!hold) return app_.tr("Cancel");
    return hold->count ? std::to_string(*hold->count) : app_.tr("Hold");
}

void ControlPanel::refreshScore() {
    // An equal or lower score is shown at once. When it rises from 12 to 20, the large text shows
    // 20 and shownScore_ stays 12 until the timer ends; showScore then reads the round again and
    // so picks up a change made meanwhile.
    if (round_.score() <= shownScore_) return showScore();

    poppedScoreText_->setText(std::to_string(round_.score()));
    setPopping(true);
    stage().timers().after(scorePopTime, whileAlive([this] {
                               showScore();
                               setPopping(false);
                           }));
}

void ControlPanel::showScore() {
    shownScore_ = round_.score();
    scoreText_->setText(std::to_string(shownScore_));
}

void ControlPanel::setPopping(bool popping) {
    scoreText_->setVisible(!popping);
    poppedScoreText_->setVisible(popping);
}

void ControlPanel::showHandedOver() {
    collectButton_->setLabel(app_.tr("Continue"));
    timeGroup_->setVisible(false);
}

}  // namespace quibbix::round
