#pragma once

#include "app/app.h"
#include "app/scenes/scene_hooks.h"

namespace quibbix::matches {

/// If the main menu is loaded, in front or not.
inline void reloadLobby(const App& app) {
    if (auto* lobby = app.scenes.loaded<LobbyHooks>(scene::mainMenu)) lobby->reloadAll();
}

}  // namespace quibbix::matches
