/*
 * Reads a chat reply, a JSON array with a status at 0, the hash at 1 and the messages from 2 on.
 * An up-to-date status leaves the messages unset, which is not the same as an empty list.
 */
#include "matches/chat/chat_reply.h"

#include "app/records/json_fields.h"

namespace quibbix::matches {
namespace {

constexpr std::size_t firstMessage = 2;
constexpr std::size_t mostMessages = 9;

std::vector<ChatMessage> messagesOf(const Json& reply) {
    std::vector<ChatMessage> messages;
    while (messages.size() < mostMessages) {
        // With the limit of nine, elements 2 to 10 are the last that can be read.
        const Fields record(element(reply, firstMessage + messages.size()));
        if (!record.has("Message")) break;
        messages.push_back({record.text("Message"), record.text("SenderId")});
    }
    return messages;
}

}  // namespace

std::optional<ChatReply> parseChatReply(std::string_view text) {
    const Json reply = parseJson(text);
    if (!reply.is_array()) return std::nullopt;
    ChatReply parsed{.hash = asText(element(reply, 1)).value_or("")};
    // The server's word for "you are up to date".
    if (asText(element(reply, 0)) != "updated") parsed.messages = messagesOf(reply);
    return parsed;
}

}  // namespace quibbix::matches
