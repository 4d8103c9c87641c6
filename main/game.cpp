/*
 * Sets up the client, defining its scenes before it logs in with the saved session.
 */
#include "main/game.h"

#include "app/accounts/login.h"

namespace quibbix {

Game::Game(Platform& platform) : app(platform) {
    defineScenes();
    logInWithSavedSession(app);
}

std::unique_ptr<Application> makeGame(Platform& platform) {
    return std::make_unique<Game>(platform);
}

}  // namespace quibbix
