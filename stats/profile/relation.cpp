/*
 * Asks the server how the two players stand and reports changes through the callbacks given at
 * construction. `load` asks for the friendship first, and its reply sets off the requests for the
 * player's record and the head-to-head record. Adding and removing a friend end in fresh requests
 * too, so that the figures follow the server.
 */
#include "stats/profile/relation.h"

#include "stats/totals/player_totals.h"

namespace quibbix::stats {

// Before the record has come, the id with which the profile was opened is sent instead.
Form Relation::form(std::string_view key) const {
    const State& state = app_.state;
    return app_.server.formAbout(
        {key, state.currentFriendData ? state.currentFriendData->UserId : state.currentFriendId});
}

void Relation::setFriend(bool isFriend) {
    isFriend_ = isFriend;
    onChange_();
}

void Relation::load() {
    app_.server.post("check_if_friend.php", form(), whileAlive([this](const Reply& reply) {
                         setFriend(reply.has("true"));
                         requestRecord();
                         requestHeadToHead();
                     }));
}

void Relation::requestRecord() {
    const auto onReply = [this](const Reply& reply) {
        const auto records = parseUserRecords(reply.text);
        // An unreadable or empty reply leaves the present record in place, and `onRecord_` does
        // not run.
        if (!records || records->empty()) return;
        app_.state.currentFriendData = records->front();
        onRecord_();
    };
    app_.server.post("get_other_user.php", form("otherUser"), whileAlive(onReply), waitedFor());
}

void Relation::requestHeadToHead() {
    const auto onReply = [this](const Reply& reply) {
        // A reply that cannot be parsed keeps the former figures.
        headToHead_ = parseHeadToHead(reply.text).value_or(headToHead_);
        onChange_();
    };
    app_.server.post("get_non_friend_relation_data.php", form(), whileAlive(onReply), waitedFor());
}

void Relation::addFriend() {
    const auto onReply = [this](const Reply& reply) {
        if (reply.has("AlreadyFriend")) return app_.showError("This person is already in your friend list");
        // A request made before comes back as `Duplicate` and counts as success.
        const bool accepted = reply.has("Duplicate") || (!reply.text.empty() && !reply.isErrorPage());
        if (!accepted) return app_.showError("Unexpected error");
        setFriend(true);
        // The head-to-head record is requested after this reply, not alongside it, so that it is
        // read after the update.
        app_.server.post("update_relation_data.php", form(), whileAlive([this](const Reply&) { requestHeadToHead(); }),
                         {.quiet = true});
    };
    app_.server.post("request_friendship.php", form(), whileAlive(onReply));
}

void Relation::removeFriend() {
    // The flag is not changed here. `load` asks again, and the server's answer decides what the
    // button says.
    app_.server.post("remove_friend.php", form(), whileAlive([this](const Reply&) { load(); }),
                     {.quiet = true, .onFailure = [this] { app_.showError("Unexpected error"); }});
}

}  // namespace quibbix::stats
