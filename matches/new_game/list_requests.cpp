/*
 * Chooses the endpoint and the form for each source of players; sending is left to the caller.
 */
#include "matches/new_game/list_requests.h"

#include <algorithm>

#include <fmt/format.h>

namespace quibbix::matches {

ListRequest listRequest(const App& app, PlayerSource source, std::string_view searchText, std::string_view langFlag) {
    const GameServer& server = app.server;
    switch (source) {
    case PlayerSource::Friends:
        return {"get_friends.php", server.signedForm({{"sort", ""}, {"maxH", ""}})};
    case PlayerSource::SocialFriends: {
        std::vector<std::string> ids;
        std::ranges::transform(app.state.facebookFriends, std::back_inserter(ids), &SocialUser::id);
        // The ids 12 and 34 go out as (12,34), and an empty list as a bare pair of brackets.
        return {"get_facebook_friends.php", server.signedForm({{"array", fmt::format("({})", fmt::join(ids, ","))}})};
    }
    case PlayerSource::EarlierOpponents:
        return {"get_old_opponents.php", server.signedForm({{"sort", ""}, {"maxH", ""}})};
    case PlayerSource::Random:
        return {"get_random.php", server.signedForm({{"sort", ""}, {"langFlag", langFlag}})};
    case PlayerSource::Search:
        break;
    }
    // Search comes here through its break, so the function ends in a return whatever the value.
    return {"search_user.php", {{"user", searchText}}};
}

}  // namespace quibbix::matches
