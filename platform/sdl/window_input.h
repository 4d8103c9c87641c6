/*
 * Feeds a window's SDL events to the platform through `handle`, which sorts them to the private
 * handlers; positions are converted to the stage's content on the way.
 */
#pragma once

#include "platform/platform.h"
#include "platform/sdl/sdl_graphics.h"

namespace quibbix::sdl {

/// Turns what happens to a desktop window into what would happen to a phone.
class WindowInput {
public:
    WindowInput(Platform& platform, SDL_Window& window, const SdlGraphics& graphics)
        : platform_(platform), window_(window), graphics_(graphics) {}

    void handle(const SDL_Event& event);

private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void touch(TouchPhase phase, int finger, Point point);
    Point fromFractions(Point ofWindow) const;
    Point fromMouse(int x, int y) const;

    // Borrowed, not owned: the platform, window and graphics must outlive this object.
    Platform& platform_;
    SDL_Window& window_;
    const SdlGraphics& graphics_;
};

}  // namespace quibbix::sdl
