/*
 * Turns an image by one angle for each step of time passed since start(), until stop() hides it
 * and ends the frame timer.
 */
#include "platform/widgets/spinner.h"

#include "platform/display/stage.h"

namespace quibbix {

Spinner::Spinner(Stage& stage, std::string_view path, const Rect& box, float degreesPerStep, Millis step)
    : Image(stage, path, box), degreesPerStep_(degreesPerStep), step_(step) {
    setVisible(false);
}

void Spinner::start() {
    setVisible(true);
    // A second start() must not reset the starting time, or the image would jump back.
    if (timer_.active()) return;
    Timers& timers = stage().timers();
    timer_ = timers.everyFrame([this, &timers, start = timers.now()] {
        const auto steps = static_cast<float>((timers.now() - start) / step_);
        change(look_.degrees, std::fmod(steps * degreesPerStep_, 360.F));
    });
}

void Spinner::stop() {
    setVisible(false);
    timer_.cancel();
}

}  // namespace quibbix
