/*
 * Keeps each player's friend list and counts the games between two players. A friendship is one
 * row from the owner to the friend, and checking, adding and removing touch only the caller's own
 * row, so the other player's list is unaffected. These three answer in plain words, while the
 * head-to-head record is JSON.
 */
#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

Reply checkIfFriend(const Call& call) {
    const Id user = authenticate(call);
    const auto found =
        call.db.row("SELECT * FROM friends WHERE user = ? AND friend = ?", {user, call.form.id("friendId")});
    return {found ? "true" : "false"};
}

// A friend list is its owner's alone: the phone has no way to answer a request for friendship.
Reply requestFriendship(const Call& call) {
    const Id user = authenticate(call);
    const Id other = requireOtherUser(call.db, user, call.form.id("friendId"));
    // A pair that is stored already is ignored and changes no row, which is how a repeated request
    // comes to be answered with "AlreadyFriend".
    const bool added = call.db.run("INSERT OR IGNORE INTO friends (user, friend) VALUES (?, ?)", {user, other}) > 0;
    return added ? succeeded() : Reply{"AlreadyFriend"};
}

Reply removeFriend(const Call& call) {
    const Id user = authenticate(call);
    // Removing somebody who is not on the list deletes nothing and still counts as success, so the
    // phone may repeat the call.
    call.db.run("DELETE FROM friends WHERE user = ? AND friend = ?", {user, call.form.id("friendId")});
    return succeeded();
}

Reply getHeadToHead(const Call& call) {
    const Id user = authenticate(call);
    // Aggregates without GROUP BY give exactly one row, even for players who never met, so `at(0)`
    // holds. Games with `multi` set or without an outcome are left out. `games` also counts those
    // neither won nor lost: 3 won, 2 lost and 6 games leave one such game.
    const Row record = call.db
                           .rows(R"(SELECT count(*) FILTER (WHERE outcome = 'won') AS won,
                                              count(*) FILTER (WHERE outcome = 'lost') AS lost,
                                              count(*) AS games, min(started) AS first
                                       FROM results WHERE user = ? AND NOT multi AND outcome NOT NULL
                                       AND game IN (SELECT game FROM players WHERE user = ?))",
                                 {user, call.form.id("friendId")})
                           .at(0);
    // Over no games `min(started)` is NULL, and then the date of zeros stands in.
    return jsonReply({record.text("won"), record.text("lost"), record.text("games"),
                      record.has("first") ? datetime(record.number("first")) : "0000-00-00 00:00:00"});
}

}  // namespace

void addFriendRoutes(Routes& routes) {
    routes.insert({
        {"POST /php/check_if_friend.php", checkIfFriend},
        {"POST /php/request_friendship.php", requestFriendship},
        {"POST /php/remove_friend.php", removeFriend},
        {"POST /php/get_non_friend_relation_data.php", getHeadToHead},
        // The record is counted afresh whenever it is asked for, so there is nothing to update.
        {"POST /php/update_relation_data.php", getHeadToHead},
    });
}

}  // namespace quibbix::devserver
