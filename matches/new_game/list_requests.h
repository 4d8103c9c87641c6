#pragma once

#include "app/app.h"

namespace quibbix::matches {

enum class PlayerSource { Friends, SocialFriends, EarlierOpponents, Random, Search };

struct ListRequest {
    std::string_view endpoint;
    Form body;
};

/// Only a search sends `searchText`, and only the random list `langFlag`.
ListRequest listRequest(const App& app, PlayerSource source, std::string_view searchText, std::string_view langFlag);

}  // namespace quibbix::matches
