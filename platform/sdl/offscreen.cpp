/*
 * Draws a stage into a surface in memory, whose pixels can then be read or saved.
 */
#include "platform/sdl/offscreen.h"

#include "platform/sdl/sdl_graphics.h"

namespace quibbix {

struct Offscreen::Parts {
    Parts(const Deployment& deployment, Size size)
        : pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32,
                                                SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(pixels.get())),
          graphics(renderer ? *renderer : throw LaunchError(SDL_GetError()), deployment) {}

    // The order matters: each member is built on the one before, and destruction runs backwards,
    // so textures go before their renderer and the renderer before its surface.
    sdl::Surface pixels;
    sdl::Renderer renderer;
    sdl::SdlGraphics graphics;
};

Offscreen::Offscreen(const Deployment& deployment)
    : parts_(std::make_unique<Parts>(deployment, deployment.device().screen)) {}

Offscreen::~Offscreen() = default;

Graphics& Offscreen::graphics() {
    return parts_->graphics;
}

void Offscreen::render(Stage& stage) {
    parts_->graphics.render(stage);
}

Colour Offscreen::pixelAt(int x, int y) const {
    // Rows of 32-bit pixels have no padding, so in a surface 100 wide, (5, 2) is element 205. The
    // point must lie inside.
    return Colour::hex(static_cast<const Uint32*>(parts_->pixels->pixels)[y * parts_->pixels->w + x]);
}

bool Offscreen::savePng(const std::filesystem::path& file) const {
    return sdl::savePng(*parts_->pixels, file);
}

}  // namespace quibbix
