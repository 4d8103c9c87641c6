/*
 * Opens a plain SDL window, reports its renderer, paints one frame and then sleeps until it is
 * told to quit.
 */
#include <cstdio>

#include <SDL.h>
#include <SDL_opengl.h>

// The least that any game's window can cost: SDL as it comes, on the renderer that it picks.
int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* const window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 480, 855, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    using GetString = const GLubyte* (*)(GLenum);
    // Looked up at run time, so the program also works where the renderer offers no OpenGL; the
    // line below then names no GPU.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* const gpu = getString ? getString(GL_RENDERER) : nullptr;
    // Written before the frame is presented, because the footprint program looks for "renderer: "
    // in the console once it has seen the frame.
    std::fprintf(stderr, "renderer: %s (%s)\n", info.name, gpu ? reinterpret_cast<const char*>(gpu) : "SDL's choice");

    // Must not be black, which the footprint program takes for an empty desktop.
    SDL_SetRenderDrawColor(renderer, 0x14, 0x45, 0x4C, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
