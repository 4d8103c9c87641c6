/*
 * Registers the device with the push service and acts on the pushes that arrive. `handlePush`
 * turns the action's text into a `PushAction`, refreshes the lobby, overview or history if one is
 * open, and tells the player in a dialog where that is called for. The payload's message serves as
 * the other player's name in those texts.
 */
#include "app/services/push.h"

#include <array>

#include "app/records/json_fields.h"
#include "app/scenes/scene_hooks.h"
#include "platform/core/log.h"

namespace quibbix {
namespace {

// The position is the enum value: `wireName` indexes by it and `handlePush` casts it back, so the
// order must be that of `PushAction`. "gameResultLost", for one, is at 5.
constexpr std::array<std::string_view, 8> wireNames{
    "matchRequest",  "roundIsPlayable", "updateMainMenu", "updateMatchOverview",
    "gameResultWon", "gameResultLost",  "gameResultDraw", "gameResultSurrendered",
};

void tell(App& app, TextKey title, std::string message) {
    app.ask(app.tr(title), std::move(message), {{"OK"}});
}

std::string resultText(const App& app, PushAction result, const std::string& name) {
    switch (result) {
    case PushAction::GameResultLost:
        return app.tr("You lost against ") + name;
    case PushAction::GameResultDraw:
        return app.tr("The game between you and ") + name + app.tr(" was drawn");
    case PushAction::GameResultSurrendered:
        return app.tr("You won against ") + name + ". " + app.tr("Opponent has surrendered");
    // Takes in `GameResultWon`, the one result without a case of its own.
    default:
        return app.tr("You won against ") + name;
    }
}

}  // namespace

std::string_view wireName(PushAction action) {
    return wireNames[static_cast<std::size_t>(action)];
}

void registerDevice(App& app, const std::string& token) {
    // Kept in the state before the request goes out, so it is there even if the push service does
    // not answer.
    app.state.deviceId = token;
    const Device& device = app.platform.device;
    const Json request{{"application", app.setting("pushApplicationCode")},
                       {"push_token", token},
                       {"language", device.language},
                       {"hwid", device.id},
                       {"timezone", 3600},
                       {"device_type", device.isAndroid() ? 3 : 1}};
    app.platform.http.send({.method = Method::Post,
                            .url = app.setting("pushService") + "/json/1.3/registerDevice",
                            .body = toJsonText({{"request", request}}),
                            .headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}}},
                           [](const HttpResponse& response) {
                               if (response.failed) logLine("the push service did not answer");
                           });
}

void handlePush(App& app, const PushPayload& payload) {
    const auto known = std::ranges::find(wireNames, payload.action);
    // An unknown action is dropped, and so is every push during a round, which no dialog or reload
    // may interrupt. A dropped push is not kept for later.
    if (known == wireNames.end() || app.scenes.currentName() == scene::game) return;
    const auto action = static_cast<PushAction>(known - wireNames.begin());

    // Either pointer is null unless its scene is the current one, hence the tests before each use.
    auto* const lobby = app.scenes.current<LobbyHooks>(scene::mainMenu);
    auto* const overview = app.scenes.current<OverviewHooks>(scene::matchOverview);
    // Done here for all actions but one, so the cases below need not reload the lobby;
    // `UpdateMainMenu` has nothing left to do.
    if (lobby && action != PushAction::UpdateMatchOverview) lobby->reloadAll();

    switch (action) {
    case PushAction::MatchRequest:
        return tell(app, "Game request", payload.message + app.tr(" has sent a game request to you!"));
    case PushAction::RoundIsPlayable:
        if (overview) overview->reloadRounds();
        // With the lobby or the overview open, the reload already shows the change, so the dialog
        // is kept for other screens.
        if (lobby || overview) return;
        return tell(app, "Playable round", payload.message + app.tr(" has played, so now you can continue the game!"));
    case PushAction::UpdateMainMenu:
        return;
    case PushAction::UpdateMatchOverview:
        if (overview) overview->reloadRounds();
        return;
    // The four game results end here, and `resultText` tells them apart.
    default:
        // A push names no match, so whichever overview is open is shown as finished.
        if (overview) overview->reloadRoundsHistory(true);
        if (auto* history = app.scenes.current<HistoryHooks>(scene::history)) history->reloadMatches();
        return tell(app, "Game result", resultText(app, action, payload.message));
    }
}

}  // namespace quibbix
