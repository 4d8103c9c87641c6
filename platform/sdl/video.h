#pragma once

#include <string_view>

#include "platform/core/geometry.h"
#include "platform/sdl/handles.h"

namespace quibbix::sdl {

/// SDL's video, set up for the game while this lives.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// A resizable window of the phone's shape, as large as the desktop leaves room for. It shows with its renderer.
Window openWindow(const char* title, Size size);

/// The renderer that the player names through SDL's own variables. Else the accelerated one, unless OpenGL would draw
/// on the processor anyway: SDL's software renderer does that at a quarter of the memory. The log says which it is, and
/// the window shows.
Renderer makeRenderer(SDL_Window& window);

/// Whether OpenGL's renderer string names one of Mesa's rasterisers that run on the processor.
bool drawsOnProcessor(std::string_view glRenderer);

}  // namespace quibbix::sdl
