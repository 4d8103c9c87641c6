/*
 * Animates the images for a long word and a bingo on one frame subscription that both share.
 * cheerLongWord and cheerBingo make an image visible and call animate; frame then advances
 * whatever is visible and cancels the subscription once both are hidden. Visibility is thus the
 * state of the animation, and endBingo only has to hide its image.
 */
#include "round/scene/cheers.h"

#include <array>

#include "platform/display/stage.h"

namespace quibbix::round {
namespace {

constexpr std::array longWordImages{"images/excellent.png", "images/perfect.png", "images/super.png"};
constexpr Millis longWordTime = 2000ms;
constexpr float longWordStartScale = 0.4F;

constexpr float bingoStartScale = 0.1F;
constexpr float lowestPulse = 0.5F;
constexpr float highestPulse = 0.7F;

Image& addHiddenImage(Node& parent, std::string_view path) {
    auto& image = parent.add<Image>(path, parent.localBox().point({0.5F, 0.2F}));
    image.setVisible(false);
    return image;
}

}  // namespace

Cheers::Cheers(Stage& stage, Random& random)
    : Node(stage, stage.content()),
      random_(random),
      longWord_(addHiddenImage(*this, longWordImages.front())),
      bingo_(addHiddenImage(*this, "images/bingo.png")) {}

void Cheers::cheerLongWord() {
    // The time is renewed before the check, so a word that comes while the image shows keeps it up
    // longer without starting the swelling afresh.
    prolongLongWord();
    if (longWord_.visible()) return;
    longWord_.setPath(longWordImages[random_.between(1, longWordImages.size()) - 1]);
    longWord_.setScale(longWordStartScale);
    longWord_.setAlpha(1);
    longWord_.setVisible(true);
    animate();
}

void Cheers::prolongLongWord() {
    longWordStart_ = stage().timers().now();
}

void Cheers::cheerBingo() {
    bingo_.setScale(bingoStartScale);
    bingo_.setVisible(true);
    animate();
}

void Cheers::animate() {
    frames_ = stage().timers().everyFrame([this] { frame(); });
}

void Cheers::frame() {
    if (bingo_.visible()) pulseBingo();

    if (stage().timers().now() - longWordStart_ > longWordTime) longWord_.setVisible(false);
    if (longWord_.visible()) {
        longWord_.setScale(longWord_.scale() + step_);
        longWord_.setAlpha(longWord_.alpha() - step_);
    }

    if (!bingo_.visible() && !longWord_.visible()) frames_.cancel();
}

void Cheers::pulseBingo() {
    const float next = bingo_.scale() + step_;
    // The growth starts at 0.1, so the lower limit counts only after the first turn. At 0.695 the
    // next step would give 0.704, so the step turns negative and the scale goes to 0.686 instead.
    if (next > highestPulse || (hasReversed_ && next < lowestPulse)) {
        step_ = -step_;
        hasReversed_ = true;
    }
    bingo_.setScale(bingo_.scale() + step_);
}

}  // namespace quibbix::round
