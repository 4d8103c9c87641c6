#include "platform/sdl/video.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <SDL_opengl.h>
#include <SDL_syswm.h>
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/system/deployment.h"
#include "platform/system/late_library.h"

namespace quibbix::sdl {
namespace {

// SDL has loaded it already wherever the window is on X.
QUIBBIX_LOAD_ON_CALL("libX11.so.6", XQueryExtension);

template <class Handle>
Handle* required(Handle* handle, std::string_view what) {
    if (!handle) throw LaunchError(fmt::format("cannot make {}: {}", what, SDL_GetError()));
    return handle;
}

/// An X server without direct rendering leaves OpenGL to Mesa's rasteriser, and asking OpenGL itself would load that
/// rasteriser: some 60 MiB and as many milliseconds. Elsewhere only OpenGL can tell. A desktop whose OpenGL is drawn
/// by a GPU behind another display, as some remote desktops do it, needs SDL_RENDER_DRIVER=opengl.
bool mayRenderOnGpu(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return true;
    constexpr std::array direct{"DRI3", "DRI2", "NV-GLX"};
    return std::ranges::any_of(direct, [&](const char* extension) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        return XQueryExtension(system.info.x11.display, extension, &opcode, &event, &error) != 0;
    });
}

/// Of the renderer's OpenGL context; empty for a renderer that draws otherwise.
std::string openGlRenderer() {
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

/// The window shows once its renderer is made: an OpenGL renderer makes the window anew, where it likes.
Renderer chosen(SDL_Window& window, SDL_Renderer* renderer, std::string_view why) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(required(renderer, "a renderer"), &info);
    logLine("renderer: {} ({})", info.name, why);
    SDL_ShowWindow(&window);
    return Renderer(renderer);
}

}  // namespace

Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw LaunchError(fmt::format("no display: {}", SDL_GetError()));
    // X takes the software renderer's pixels as they are. Sent by way of OpenGL they cost some 80 MiB more.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Video::~Video() {
    SDL_Quit();
}

Window openWindow(const char* title, Size size) {
    if (SDL_Rect desk; SDL_GetDisplayUsableBounds(0, &desk) == 0) {
        constexpr float roomForFrame = 0.92F;
        size = size * std::min({1.F, roomForFrame * static_cast<float>(desk.w) / size.width,
                                roomForFrame * static_cast<float>(desk.h) / size.height});
    }
    return Window(required(SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                            static_cast<int>(size.width), static_cast<int>(size.height),
                                            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                           "a window"));
}

Renderer makeRenderer(SDL_Window& window) {
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) {
        return chosen(window, SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC),
                      fmt::format("SDL_RENDER_DRIVER asks for {}", asked));
    }
    if (mayRenderOnGpu(window)) {
        if (Renderer accelerated{
                SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
            const std::string gpu = openGlRenderer();
            if (!drawsOnProcessor(gpu)) return chosen(window, accelerated.release(), gpu.empty() ? "accelerated" : gpu);
        }
    }
    return chosen(window, SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE),
                  "OpenGL here would draw on the processor");
}

bool drawsOnProcessor(std::string_view glRenderer) {
    std::string name(glRenderer);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast"},
                               [&name](const char* rasteriser) { return name.find(rasteriser) != std::string::npos; });
}

}  // namespace quibbix::sdl
