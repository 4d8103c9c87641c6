/*
 * Moves a round through its phases: waiting, countdown, running and ended. Time advances only
 * through the moments that callers pass in, and frame does the work of the current phase. The time
 * left is derived afresh from the start moment and the round's length, so pauses and cancelling
 * work by changing that length.
 */
#include "round/rules/round_clock.h"

namespace quibbix::round {
namespace {

constexpr Millis countdownTime = 3s;
constexpr Millis tickingTime = 6s;
constexpr Millis cancelHoldTime = 2s;
constexpr Millis cancelCountDelay = 500ms;

}  // namespace

RoundClock::Signals RoundClock::frame(Millis now) {
    // The countdown may finish here, and the round then runs within the same frame.
    if (phase_ == Phase::Countdown) countDown(now);
    return phase_ == Phase::Running && clockStart_ ? run(now, *clockStart_) : Signals{};
}

std::optional<Millis> RoundClock::restingTime() const {
    if (phase_ == Phase::Waiting || phase_ == Phase::Ended) return std::nullopt;
    if (phase_ == Phase::Countdown || cancelHold_) return 0ms;
    // One millisecond past the full second, so the displayed number has changed: 12345 ms left
    // gives 346 and lands on 11999. In the last second the wait ends exactly at zero.
    return std::min(timeLeft_, timeLeft_ % 1s + 1ms);
}

void RoundClock::touchCover() {
    if (phase_ == Phase::Waiting) phase_ = Phase::Countdown;
}

void RoundClock::suspend() {
    abortCancel();
    if (hasStarted() && !hasEnded()) cover_ = Cover{};
}

void RoundClock::suspendFix(Millis now) {
    if (!hasStarted() || hasEnded()) return;
    phase_ = Phase::Countdown;
    countdownStart_ = now;
    // The start moment stays, so the length pays for the countdown: 120 s resumed at 50 becomes
    // 123, and at 53 there are 70 left as before.
    roundTime_ += countdownTime;
    countDown(now);
}

void RoundClock::end() {
    phase_ = Phase::Ended;
    cover_.reset();
}

void RoundClock::releaseCancel(Millis now) {
    // With the length at zero too, the next running frame finds no time left and signals the
    // time-out in the usual way.
    if (cancelHold_ && now - cancelHold_->pressedAt >= cancelHoldTime && !hasEnded()) roundTime_ = timeLeft_ = 0ms;
    abortCancel();
}

void RoundClock::countDown(Millis now) {
    if (!countdownStart_) countdownStart_ = now;
    const Millis elapsed = now - *countdownStart_;

    if (elapsed >= countdownTime) {
        // Kept on later countdowns, or a resume would give the player a full round again.
        if (!clockStart_) clockStart_ = now;
        phase_ = Phase::Running;
        cover_.reset();
        return;
    }

    // The fade is a second ahead of the count, so the letters are in plain sight during the "1".
    const float faded = std::chrono::duration<float>(elapsed + 1s) / countdownTime;
    // At the start alpha is about 0.89 with count 3; from 2 seconds on it is 0 with count 1.
    cover_ =
        Cover{.alpha = std::max(0.0F, 1 - faded * faded), .count = static_cast<int>(countdownTime / 1s - elapsed / 1s)};
}

RoundClock::Signals RoundClock::run(Millis now, Millis clockStart) {
    timeLeft_ = roundTime_ - (now - clockStart);
    if (timeLeft_ <= 0ms) {
        end();
        return {.timeUp = true};
    }

    if (cancelHold_) {
        const Millis held = now - cancelHold_->pressedAt;
        // Held for 0.6 s it shows 2, from 1 s it shows 1, and from 2 s it stays at 0.
        if (held > cancelCountDelay) cancelHold_->count = std::max<int>(0, cancelHoldTime / 1s - held / 1s);
    }

    const bool startTicking = !isTicking_ && timeLeft_ < tickingTime;
    isTicking_ |= startTicking;
    return {.startTicking = startTicking};
}

}  // namespace quibbix::round
