/*
 * Sends the server a push request in the signed-in player's name, with the name, id and secret
 * read from `app.state` at the moment of the call.
 */
#include "matches/service/push_relay.h"

namespace quibbix::matches {

void relayPush(App& app, PushAction action, std::string_view friendId) {
    const State& state = app.state;
    app.server.tell("apn_test.php", {{"action", wireName(action)},
                                     {"message", state.currentUserData.UserName},
                                     {"userId", state.currentUser},
                                     {"personalSecret", state.personalSecret},
                                     {"friendId", friendId},
                                     {"silent", "false"}});
}

}  // namespace quibbix::matches
