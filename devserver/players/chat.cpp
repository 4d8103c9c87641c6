/*
 * Serves the phone's chat: one handler counts the unread messages from a friend, the other stores
 * a message and returns the latest of the conversation. The id of the newest message doubles as
 * the hash, which the phone sends back so that an unchanged conversation costs only a short reply.
 */
#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

constexpr std::size_t maxMessageBytes = 255;
constexpr int shownMessages = 9;

Reply countUnread(const Call& call) {
    const Id user = authenticate(call);
    return {std::to_string(call.db.number("SELECT count(*) FROM messages WHERE receiver = ? AND sender = ? AND unread",
                                          {user, call.form.id("friendId")}))};
}

Reply sendMessage(const Call& call) {
    const Id user = authenticate(call);
    const Id partner = requireOtherUser(call.db, user, call.form.id("receiverId"));
    // An empty message stores nothing, so the same call also works as a plain poll for news.
    if (const std::string text = call.form.text("message", maxMessageBytes); !text.empty()) {
        call.db.run("INSERT INTO messages (sender, receiver, text) VALUES (?, ?, ?)", {user, partner, text});
    }
    // This comes before the hash is compared, so a poll that finds nothing new still marks the
    // partner's messages as read.
    call.db.run("UPDATE messages SET unread = 0 WHERE receiver = ? AND sender = ?", {user, partner});

    const std::vector<Row> newestFirst =
        call.db.rows(R"(SELECT id AS MessageId, text AS Message, sender AS SenderId FROM messages
                        WHERE (sender, receiver) IN (VALUES (?1, ?2), (?2, ?1)) ORDER BY id DESC LIMIT ?3)",
                     {user, partner, shownMessages});
    const std::string hash = newestFirst.empty() ? "0" : newestFirst.front().text("MessageId");
    // To the phone, "updated" means that it is up to date already.
    if (hash == call.form.text("hash")) return jsonReply(nlohmann::json::array({"updated", hash}));

    auto reply = nlohmann::json::array({"changed", hash});
    // The query runs newest first so that its limit keeps the latest messages, and the copy turns
    // them round: ids 9, 8, 7 give "changed", "9", then messages 7, 8, 9.
    std::copy(newestFirst.rbegin(), newestFirst.rend(), std::back_inserter(reply));
    return jsonReply(reply);
}

}  // namespace

void addChatRoutes(Routes& routes) {
    routes.insert({
        {"POST /php/get_num_message.php", countUnread},
        {"POST /php/send_message.php", sendMessage},
    });
}

}  // namespace quibbix::devserver
