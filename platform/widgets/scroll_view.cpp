/*
 * Scrolls a content node vertically inside a fixed box, by finger, wheel or call. Position 0 shows
 * the top, and positions grow more negative further down. A touch goes through grab, follow and
 * letGo, which either lets the list coast or eases it back within its ends. motion_ holds the one
 * animation in progress, so whatever starts another must replace or cancel it.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/display/easing.h"
#include "platform/display/stage.h"

namespace quibbix {
namespace {

constexpr float giveAtTheEnds = 0.5F;
constexpr float wheelStep = 40;
// Speeds are in units per millisecond.
constexpr float fastest = 5;
constexpr float atRest = 0.02F;
constexpr float inFlight = 0.3F;
// The milliseconds in which a coasting list loses about two thirds of its speed.
constexpr float glide = 350;
constexpr float glidePastTheEnd = 25;
constexpr Millis bounceTime = 300ms;
// A finger that rested this long before it lifted throws nothing.
constexpr Millis pause = 80ms;

}  // namespace

ScrollView::ScrollView(Stage& stage, const Rect& box) : Container(stage, box), content_(add()) {
    onIntercept([this](const Touch& touch) { return intercept(touch); });
    onTouch([this](const Touch& touch) {
        handle(touch);
        return true;
    });
    onWheel([this](const Wheel& wheel) {
        if (!locked_ && !drag_) scrollTo(withinEnds(contentPosition() + wheel.steps * wheelStep));
    });
}

float ScrollView::endPosition() const {
    // Content 1000 high in a box of 400 ends at -600. Content shorter than the box ends at 0 and
    // so has nowhere to go.
    return std::min(0.F, size().height - contentHeight_);
}

float ScrollView::withinEnds(float position) const {
    return std::clamp(position, endPosition(), 0.F);
}

void ScrollView::setContentHeight(float height) {
    const bool shrank = height < std::exchange(contentHeight_, height);
    // Growth during a drag leaves the content under the finger, but shrinking moves it at once if
    // it now lies past the new end.
    if ((shrank || !drag_) && contentPosition() < endPosition()) scrollTo(endPosition());
}

void ScrollView::moveContent(float position) {
    content_.setPosition({0, position});
    contentMoved();
}

void ScrollView::scrollTo(float position, Millis time) {
    motion_.cancel();
    velocity_ = 0;
    // Lets a drag carry on from the new place: with 30 travelled and the list put at -200, the
    // start becomes -230, and follow arrives at -200 again.
    if (drag_ && time <= 0ms) drag_->startPosition = position - drag_->travel;
    if (time <= 0ms || position == contentPosition()) return moveContent(position);
    Timers& timers = stage().timers();
    motion_ = timers.everyFrame([this, &timers, position, time, from = contentPosition(), start = timers.now()] {
        const float done = progress(timers.now() - start, time);
        moveContent(std::lerp(from, position, easeOut(done)));
        if (done >= 1) motion_.cancel();
    });
}

void ScrollView::grab(const Touch& touch) {
    // Another finger cannot take over a drag that already scrolls.
    if (drag_ && drag_->scrolling) return;
    caughtInFlight_ = std::abs(velocity_) > inFlight;
    velocity_ = 0;
    if (!locked_) motion_.cancel();
    const float held = withinEnds(contentPosition());
    // Undoes the halving that follow applies past an end, so that a list caught there does not
    // jump. Caught at 20, it gets a start of 40, which follow halves to 20 again.
    drag_ = Drag{touch.finger, held + (contentPosition() - held) / giveAtTheEnds, false, touch.point.y, touch.time};
}

bool ScrollView::intercept(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) grab(touch);
    if (!drag_ || drag_->finger != touch.finger) return false;
    if (touch.over()) letGo(touch);
    if (touch.phase != TouchPhase::Moved || locked_ || std::abs(touch.travel().y) <= slop_) return false;
    // Listeners have heard nothing of this touch so far, so they get a Began made from its
    // starting point and time.
    notify({TouchPhase::Began, touch.finger, touch.start, touch.start, touch.startTime, touch.startTime});
    return true;
}

void ScrollView::handle(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) grab(touch);
    if (!drag_ || drag_->finger != touch.finger) return;
    if (touch.phase == TouchPhase::Moved) follow(touch);
    if (touch.over()) letGo(touch);
    notify(touch);
}

void ScrollView::notify(const Touch& touch) const {
    for (const auto& listener : listeners_) {
        listener(touch);
    }
}

void ScrollView::follow(const Touch& touch) {
    // Once scrolling, a drag stays so even if the finger returns to where it started.
    drag_->scrolling = !locked_ && (drag_->scrolling || std::abs(touch.travel().y) >= slop_);
    if (!drag_->scrolling) return;
    motion_.cancel();
    if (const auto elapsed = static_cast<float>((touch.time - drag_->lastTime).count()); elapsed > 0) {
        // The newest move counts for 60 per cent, which evens out jitter: a speed of 1 followed by
        // a move at 2 gives 1.6.
        velocity_ = std::clamp(std::lerp(velocity_, (touch.point.y - drag_->lastY) / elapsed, 0.6F), -fastest, fastest);
        drag_->lastY = touch.point.y;
        drag_->lastTime = touch.time;
    }
    drag_->travel = touch.travel().y;
    const float wanted = drag_->startPosition + drag_->travel;
    moveContent(std::lerp(withinEnds(wanted), wanted, giveAtTheEnds));
}

void ScrollView::letGo(const Touch& touch) {
    const bool pastAnEnd = contentPosition() != withinEnds(contentPosition());
    const bool thrown = touch.phase == TouchPhase::Ended && drag_->scrolling && touch.time - drag_->lastTime < pause;
    drag_.reset();
    if (locked_) return;
    if (thrown && !pastAnEnd) {
        coast();
    } else {
        // Also settles a list that was caught beyond an end and released without a drag.
        scrollTo(withinEnds(contentPosition()), bounceTime);
    }
}

void ScrollView::coast() {
    Timers& timers = stage().timers();
    motion_ = timers.everyFrame([this, &timers, last = timers.now()]() mutable {
        const Millis now = timers.now();
        const auto elapsed = static_cast<float>((now - std::exchange(last, now)).count());
        const float decay = contentPosition() == withinEnds(contentPosition()) ? glide : glidePastTheEnd;
        const float slower = velocity_ * std::exp(-elapsed / decay);
        // The exact distance covered while the speed decays, so the path does not depend on the
        // frame rate. From a speed of 2 with a decay of 350, the list would glide about 700 in
        // all; past an end, with 25, about 50.
        moveContent(contentPosition() + (velocity_ - slower) * decay);
        velocity_ = slower;
        if (std::abs(velocity_) < atRest) scrollTo(withinEnds(contentPosition()), bounceTime);
    });
}

}  // namespace quibbix
