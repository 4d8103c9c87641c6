#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix::matches {

struct ChatMessage {
    std::string Message;
    std::string SenderId;
};

struct ChatReply {
    std::string hash;  ///< Goes back with the next request.
    /// The oldest first. Nothing when they are the same as at the hash that was sent.
    std::optional<std::vector<ChatMessage>> messages;
};

/// Nothing when the text is no array.
std::optional<ChatReply> parseChatReply(std::string_view text);

}  // namespace quibbix::matches
