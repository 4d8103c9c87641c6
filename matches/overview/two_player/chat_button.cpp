/*
 * Shows the unread count on the button and pulses it by a repeating timer.
 */
#include "matches/overview/two_player/chat_button.h"

#include "platform/display/stage.h"

namespace quibbix::matches {

ChatButton::ChatButton(Stage& stage, const Rect& box, Action onRelease)
    : Button(stage, box, {.image = "images/mail.png", .font = {15, Weight::Bold}, .labelColour = colour::black}, "",
             std::move(onRelease)) {}

void ChatButton::showUnread(double count) {
    constexpr double mostShown = 7;
    // Cancelled first, so that no pulse outlasts a count below 1.
    pulse_.cancel();
    if (count < 1) return setLabel("");
    // A count of 12 shows as 7.
    setLabel(std::to_string(static_cast<int>(std::min(count, mostShown))));
    pulse_ = stage().timers().every(600ms, [this] { setScale(scale() > 1 ? 1 : 4.F / 3); });
}

void ChatButton::markRead() {
    showUnread(0);
    // The pulse may have stopped at the larger size.
    stage().timers().after(1000ms, whileAlive([this] { setScale(1); }));
}

}  // namespace quibbix::matches
