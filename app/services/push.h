#pragma once

#include "app/app.h"

namespace quibbix {

/// What has happened, as the receiver sees it.
enum class PushAction {
    MatchRequest,
    RoundIsPlayable,
    UpdateMainMenu,
    UpdateMatchOverview,
    GameResultWon,
    GameResultLost,
    GameResultDraw,
    GameResultSurrendered,
};

std::string_view wireName(PushAction action);

/// Keeps the token as `deviceId` and tells the push service.
void registerDevice(App& app, const std::string& token);

/// Refreshes the screen that shows what has changed and, outside a round, tells the player.
void handlePush(App& app, const PushPayload& payload);

}  // namespace quibbix
