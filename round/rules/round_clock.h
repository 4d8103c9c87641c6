#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/clock.h"

namespace quibbix::round {

/// The black sheet over the round.
struct Cover {
    float alpha = 1;
    /// Shows "Click to", "PLAY" and the word list.
    bool invitesToPlay = false;
    /// 3, 2, 1.
    std::optional<int> count;
};

/// The Cancel button reads "Cancel" at rest. Held, it reads "Hold", and then counts 2, 1, 0.
struct CancelHold {
    Millis pressedAt{};
    std::optional<int> count;
};

/// Takes a round from its cover through the countdown to the time-out.
class RoundClock {
public:
    struct Signals {
        bool startTicking = false;
        bool timeUp = false;
    };

    explicit RoundClock(Millis roundTime) : roundTime_(roundTime), timeLeft_(roundTime) {}

    Signals frame(Millis now);

    void touchCover();
    void suspend();
    /// After a resume: counts down again, and pays the countdown back but not the time away.
    void suspendFix(Millis now);
    /// Freezes the time left, for a bingo.
    void end();

    void pressCancel(Millis now) { cancelHold_ = CancelHold{.pressedAt = now}; }
    void releaseCancel(Millis now);
    void abortCancel() { cancelHold_.reset(); }

    /// True from the end of the first countdown, when Cancel appears.
    bool hasStarted() const { return clockStart_.has_value(); }
    bool hasEnded() const { return phase_ == Phase::Ended; }
    bool takesTouches() const { return phase_ == Phase::Running || phase_ == Phase::Ended; }

    int secondsLeft() const { return static_cast<int>(std::max(timeLeft_, 0ms) / 1s); }
    /// From the last frame to the next that will change something; zero while every frame may. Nothing while the clock
    /// waits for the player, and once it has ended.
    std::optional<Millis> restingTime() const;
    const std::optional<Cover>& cover() const { return cover_; }
    const std::optional<CancelHold>& cancelHold() const { return cancelHold_; }

private:
    enum class Phase { Waiting, Countdown, Running, Ended };

    void countDown(Millis now);
    Signals run(Millis now, Millis clockStart);

    Phase phase_ = Phase::Waiting;
    Millis roundTime_;
    Millis timeLeft_;
    std::optional<Millis> countdownStart_;
    std::optional<Millis> clockStart_;
    bool isTicking_ = false;
    std::optional<Cover> cover_ = Cover{.invitesToPlay = true};
    std::optional<CancelHold> cancelHold_;
};

}  // namespace quibbix::round
