/*
 * Connects system events and pushes to the rest of the app. Suspending covers a running round and
 * cuts off requests; resuming silences errors for a while and has the current screen catch up.
 * Along the way the server is told whether the signed-in player is active, suspended or gone.
 */
#include "app/start/app_events.h"

#include "app/scenes/scene_hooks.h"
#include "app/services/activity.h"
#include "app/services/push.h"

namespace quibbix {
namespace {

// Requests that the suspension cut off fail in this time, and that is nothing to tell the player.
constexpr Millis silenceAfterResume = 7000ms;

// Stays silent during a login flow, when `facebookMode` is `Login`, even if a secret is already
// there.
void reportPresence(App& app, Activity activity) {
    if (app.state.signedIn() && app.state.facebookMode != FacebookMode::Login) setActivity(app, activity);
}

}  // namespace

// The handler captures `this` and the push listener is this very object, so it must stay in place
// while either can be called.
AppEvents::AppEvents(App& app)
    : app_(app), systemEvents_(app.platform.onSystemEvent([this](SystemEvent event) { onSystemEvent(event); })) {
    app.platform.listenForPushes(*this);
}

void AppEvents::onSystemEvent(SystemEvent event) {
    app_.state.isActive = false;
    switch (event) {
    case SystemEvent::Launch:
        return reportPresence(app_, Activity::Active);
    case SystemEvent::Suspend:
        if (auto* round = app_.scenes.current<RoundHooks>(scene::game)) round->coverBoard();
        // Comes before the presence report, which would otherwise be cut off with the rest.
        app_.server.killAllNetworkRequests();
        return reportPresence(app_, Activity::Suspended);
    case SystemEvent::Resume:
        return resume();
    case SystemEvent::Exit:
        // Does not use `reportPresence`, so the exit is reported even in mode `Login`.
        if (app_.state.signedIn()) setActivity(app_, Activity::Killed);
        return;
    }
}

void AppEvents::resume() {
    State& state = app_.state;
    state.canShowError = false;
    // The timer refers to the app's state and not to this object or a local copy.
    app_.platform.timers.after(silenceAfterResume, [&state] { state.canShowError = true; });
    state.isActive = true;
    reportPresence(app_, Activity::Active);

    const SceneManager& scenes = app_.scenes;
    if (auto* overview = scenes.current<OverviewHooks>(scene::matchOverview)) overview->reloadRounds();
    if (auto* lobby = scenes.current<LobbyHooks>(scene::mainMenu)) lobby->reloadAll();
    if (auto* history = scenes.current<HistoryHooks>(scene::history)) history->reloadMatches();
    if (auto* round = scenes.current<RoundHooks>(scene::game)) round->suspendFix();
}

void AppEvents::onRegistered(const std::string& token) {
    registerDevice(app_, token);
}

void AppEvents::onNotification(const PushPayload& payload, bool inForeground) {
    // Otherwise the resume that follows refreshes the screen.
    if (inForeground) handlePush(app_, payload);
}

}  // namespace quibbix
