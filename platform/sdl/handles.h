/*
 * Gives SDL's objects unique owners, with the release function chosen by pointer type. A
 * unique_ptr skips its deleter when null, so an empty handle needs no check here.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace quibbix::sdl {

struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using Surface = std::unique_ptr<SDL_Surface, Release>;
using Texture = std::unique_ptr<SDL_Texture, Release>;
using Renderer = std::unique_ptr<SDL_Renderer, Release>;
using Window = std::unique_ptr<SDL_Window, Release>;

}  // namespace quibbix::sdl
