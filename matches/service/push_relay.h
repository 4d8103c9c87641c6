#pragma once

#include "app/services/push.h"

namespace quibbix::matches {

/// Asks the server to notify another player. Nobody hears how it went.
void relayPush(App& app, PushAction action, std::string_view friendId);

}  // namespace quibbix::matches
