/*
 * Lays the slides side by side on one strip and moves the strip to show the current one. Buttons
 * and long swipes end in `turnTo`, which changes `current_`, starts the transition and reports the
 * slide; a short swipe only springs back through `comeToRest`. `moving_` holds off new turns and
 * touches until the transition is over, and `finger_` ties a swipe to the finger that began it.
 */
#include "matches/tutorial/slide_deck.h"

#include <fmt/core.h>

#include "app/ui/layout.h"
#include "matches/tutorial/tutorial_texts.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace quibbix::matches {
namespace {

constexpr std::size_t lastSlide = slideCount - 1;
constexpr float swipeThreshold = 20;
constexpr Millis springBackTime = 200ms;

/// Dice must stay square. Where the frame is wider than the drawing, the drawing's ground fills the rest.
void addSlide(Node& strip, std::size_t slide, const Rect& frame) {
    strip.add<Rectangle>(frame, colour::night, 8.F);
    // Slides count from 0 and files from 1, so slide 0 shows `1.png`.
    auto& drawing = strip.add<Image>(fmt::format("images/intro/{}.png", slide + 1), frame.centre());
    if (drawing.found()) drawing.setScale(frame.height / drawing.size().height);
}

}  // namespace

SlideDeck::SlideDeck(Stage& stage, const Rect& frame, float gap, std::function<void(std::size_t)> onTurn)
    : Container(stage, frame), pitch_(frame.width + gap), strip_(add()), onTurn_(std::move(onTurn)) {
    // With a frame 300 wide and a gap of 20, slide 2 starts at 640.
    for (std::size_t slide = 0; slide < slideCount; ++slide) {
        addSlide(strip_, slide, {pitch_ * static_cast<float>(slide), 0, frame.width, frame.height});
    }
}

void SlideDeck::next() {
    if (!moving_ && current_ < lastSlide) turnTo(current_ + 1, 0);
}

void SlideDeck::previous() {
    if (!moving_ && current_ > 0) turnTo(current_ - 1, 0);
}

void SlideDeck::swipe(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !moving_ && !finger_) finger_ = touch.finger;
    // An empty `finger_` equals no finger, so this also drops a touch that began while the strip
    // was moving.
    if (finger_ != touch.finger) return;

    const float pull = pullOf(touch);
    strip_.setPosition(restPosition() + Point{pull, 0});
    // At either end the outward pull is clamped to 0 and can't pass the threshold, which keeps
    // `current_` in range.
    if (touch.phase == TouchPhase::Ended && std::abs(pull) > swipeThreshold) {
        turnTo(pull < 0 ? current_ + 1 : current_ - 1, std::abs(pull));
    } else if (touch.over()) {
        comeToRest(springBackTime);
    }
}

Point SlideDeck::restPosition() const {
    return {-pitch_ * static_cast<float>(current_), 0};
}

// A finger can pull in a neighbour and no more, and there is none beyond the ends.
float SlideDeck::pullOf(const Touch& touch) const {
    return std::clamp(touch.travel().x, current_ < lastSlide ? -pitch_ : 0, current_ > 0 ? pitch_ : 0);
}

void SlideDeck::turnTo(std::size_t slide, float alreadyPulled) {
    // Set before `comeToRest`, which takes its target from `current_`.
    current_ = slide;
    // Keeps the speed even: in a frame 300 wide, a pull of 75 leaves 0.75 of `slideTime`. A pull
    // can reach `pitch_`, which includes the gap, hence the floor of 0.
    const float stillToGo = std::max(0.F, 1 - alreadyPulled / size().width);
    comeToRest(std::chrono::duration_cast<Millis>(slideTime * stillToGo));
    onTurn_(slide);
}

void SlideDeck::comeToRest(Millis time) {
    finger_.reset();
    moving_ = true;
    strip_.transition({.time = time, .position = restPosition(), .onComplete = [this] { moving_ = false; }});
}

}  // namespace quibbix::matches
