#include "matches/service/viewed_player.h"

#include "app/scenes/scene_hooks.h"

namespace quibbix::matches {

void fetchFriendData(App& app) {
    State& state = app.state;
    const auto onReply = [&app, &state, askedFor = state.currentFriendId](const Reply& reply) {
        // A late reply about an earlier player would send the chat to the wrong person.
        if (askedFor != state.currentFriendId) return;
        const auto players = parseUserRecords(reply.text);
        if (!players) return;
        if (players->empty()) return state.currentFriendData.reset();
        state.currentFriendData = players->front();
        if (auto* screen = app.scenes.loaded<ViewedPlayerHooks>(app.scenes.currentName())) screen->friendDataIsSet();
    };
    app.server.post("get_other_user.php", app.server.formAbout({"otherUser", state.currentFriendId}), onReply,
                    {.quiet = true});
}

}  // namespace quibbix::matches
