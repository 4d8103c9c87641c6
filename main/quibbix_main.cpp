/*
 * Runs the client in a window, handing over `makeGame` as its factory.
 */
#include "main/game.h"
#include "platform/sdl/window.h"

int main() {
    return quibbix::runInWindow("Quibbix", quibbix::makeGame);
}
