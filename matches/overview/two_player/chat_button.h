#pragma once

#include "platform/widgets/button.h"

namespace quibbix::matches {

/// An envelope that shows the number of unread messages, and pulses while there are any.
class ChatButton : public Button {
public:
    ChatButton(Stage& stage, const Rect& box, Action onRelease);

    void showUnread(double count);
    void markRead();

private:
    Subscription pulse_;
};

}  // namespace quibbix::matches
