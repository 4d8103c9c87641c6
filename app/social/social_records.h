#pragma once

#include "app/state/state.h"

namespace quibbix {

/// Nothing without an id.
std::optional<SocialUser> parseSocialUser(std::string_view response);
std::optional<std::vector<SocialUser>> parseSocialFriends(std::string_view response);

}  // namespace quibbix
