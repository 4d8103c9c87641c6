#pragma once

#include "app/app.h"

namespace quibbix::matches {

/// Loads the record of `currentFriendId` into `currentFriendData`, then tells the screen on display if it has
/// `ViewedPlayerHooks`. A failure is silent.
void fetchFriendData(App& app);

}  // namespace quibbix::matches
