/*
 * Keeps SDL, a window, its renderer and the graphics together as one screen, which draws a stage
 * and presents it at once on each `show`.
 */
#include "platform/sdl/window_screen.h"

#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/video.h"

namespace quibbix {

struct WindowScreen::Parts {
    Parts(const char* title, const Deployment& deployment)
        : window(sdl::openWindow(title, deployment.device().screen)),
          renderer(sdl::makeRenderer(*window)),
          graphics(*renderer, deployment) {}

    // Members are made in this order and destroyed in reverse. SDL must be up before the window
    // opens, and quit after the window is gone.
    sdl::Video video;
    sdl::Window window;
    sdl::Renderer renderer;
    sdl::SdlGraphics graphics;
};

WindowScreen::WindowScreen(const char* title, const Deployment& deployment)
    : parts_(std::make_unique<Parts>(title, deployment)) {}

// Defined here because `unique_ptr` needs the whole of `Parts` to delete it.
WindowScreen::~WindowScreen() = default;

Graphics& WindowScreen::graphics() {
    return parts_->graphics;
}

void WindowScreen::show(Stage& stage) {
    parts_->graphics.render(stage);
    SDL_RenderPresent(parts_->renderer.get());
}

std::string WindowScreen::renderer() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(parts_->renderer.get(), &info);
    return info.name;
}

}  // namespace quibbix
