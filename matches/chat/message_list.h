#pragma once

#include <span>

#include "matches/chat/chat_reply.h"
#include "platform/widgets/scroll_view.h"

namespace quibbix::matches {

/// A conversation in speech bubbles, resting on the list's bottom edge.
class MessageList : public ScrollView {
public:
    MessageList(Stage& stage, const Rect& box, float margin);

    void show(std::span<const ChatMessage> messages, std::string_view viewerId);
    /// So much of the list's top is out of sight. The oldest message can still be scrolled to below that.
    void setHiddenTop(float height);

private:
    /// Returns the row's height.
    float addRow(float top, const std::string& message, bool own);
    void restOnBottom();

    float margin_;
    float hiddenTop_ = 0;
    Node& rows_;
};

}  // namespace quibbix::matches
