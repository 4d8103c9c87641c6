/*
 * Runs one app from launch to exit. `run` builds what the app needs, each part after those it
 * depends on, and hands it all to one `Platform`, which the loop and the input share. Each pass of
 * `runLoop` delivers network replies, advances and draws if a frame is due, then sleeps until an
 * event, a timer or the next look at the network. Once exit is requested, the window hides and the
 * last requests are pumped for a short while.
 */
#include "platform/sdl/window.h"

#include <cstdlib>

#include <malloc.h>

#include "platform/core/log.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/video.h"
#include "platform/sdl/window_input.h"

namespace quibbix {
namespace {

using Micros = std::chrono::microseconds;

constexpr Micros framePeriod{16'667};
// The window's events and the network's cannot be waited for together, so open requests are looked in on.
constexpr Millis replyPoll = 4ms;
constexpr Millis pushPoll = 200ms;
constexpr Millis farewellTime = 700ms;
// 262,144 bytes. Setting the threshold at all also stops glibc from raising it by itself.
constexpr int largeBlock = 256 << 10;

std::filesystem::path homeFolder(const char* name) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", name), SDL_free);
    if (!path) throw LaunchError(fmt::format("cannot make a home folder: {}", SDL_GetError()));
    return path.get();
}

/// How long the process may sleep if no event comes; -1 is for ever.
int restingTime(const Platform& platform, Micros nextFrame) {
    // Larger than any real wait, so `std::min` below needs no special case for it.
    constexpr Millis never = Millis::max();
    Millis rest = never;
    // In the background neither timers nor drawing shorten the sleep; only the network does.
    if (platform.inForeground()) {
        const bool moving = platform.timers.wantsFrames() || platform.stage.needsDrawing();
        if (const auto due = moving ? 0ms : platform.timers.nextDue()) {
            // Rounded up, for a wait that ended just before the frame would find nothing to do and
            // spin. At 1000 ms with the next frame at 1,010,400 µs, a moving stage rests 11 ms; a
            // lone timer due at 1500 ms gives 500 ms.
            rest = std::max({*due, std::chrono::ceil<Millis>(nextFrame), platform.clock.now()}) - platform.clock.now();
        }
    }
    const Http::Activity network = platform.http.activity();
    if (network != Http::Activity::Idle) rest = std::min(rest, network == Http::Activity::Busy ? replyPoll : pushPoll);
    return rest == never ? -1 : static_cast<int>(rest.count());
}

void runLoop(Platform& platform, SDL_Window& window, SDL_Renderer& renderer, sdl::SdlGraphics& graphics) {
    sdl::WindowInput input(platform, window, graphics);
    const auto show = [&] {
        if (!platform.stage.needsDrawing()) return;
        graphics.render(platform.stage);
        SDL_RenderPresent(&renderer);
    };
    // Before any timer, for the first of them wake the network.
    show();
    Micros nextFrame{};
    while (!platform.exitRequested()) {
        platform.deliverReplies();
        if (const Micros now = platform.clock.now(); now >= nextFrame && platform.inForeground()) {
            // A slightly late frame keeps the beat: due at 100,000 µs and run at 103,000, it sets
            // the next for 116,667. One run at 150,000 starts a new beat at 166,667, so lost
            // frames are not made up in a burst.
            nextFrame = (now - nextFrame < framePeriod ? nextFrame : now) + framePeriod;
            platform.advance();
            show();
        }
        SDL_Event event;
        // Only the first call sleeps. The polls after it empty the queue, so waiting input is
        // handled before the next frame.
        for (int got = SDL_WaitEventTimeout(&event, restingTime(platform, nextFrame)); got != 0;
             got = SDL_PollEvent(&event)) {
            input.handle(event);
        }
    }
}

/// Gives the app's last requests a moment to get out.
void sayFarewell(Platform& platform) {
    // This comes before the wait, so that requests the app makes on exit are waited for too.
    platform.system(SystemEvent::Exit);
    const Millis deadline = platform.clock.now() + farewellTime;
    while (platform.http.activity() == Http::Activity::Busy && platform.clock.now() < deadline) {
        platform.http.wait(replyPoll);
        platform.deliverReplies();
    }
}

// Locals die in reverse order: the application before the platform it was made with, and the
// renderer and window before SDL itself quits.
void run(const char* name, const ApplicationFactory& makeApplication) {
    const sdl::DesktopClock clock;
    const Deployment deployment(installedResources(), homeFolder(name));
    const sdl::Video video;
    const sdl::Window window = sdl::openWindow(name, deployment.device().screen);
    const sdl::Renderer renderer = sdl::makeRenderer(*window);
    sdl::SdlGraphics graphics(*renderer, deployment);
    sdl::DesktopShell shell(*window);
    const auto http = makeCurlHttp();
    const auto audio = makeSdlAudio(deployment.resources());
    Disk disk;

    Platform platform({deployment, clock, graphics, *http, disk, *audio, shell});
    const auto application = makeApplication(platform);
    platform.settle();
    platform.system(SystemEvent::Launch);
    runLoop(platform, *window, *renderer, graphics);
    SDL_HideWindow(window.get());
    sayFarewell(platform);
    platform.scenes.shutDown();
}

}  // namespace

int runInWindow(const char* name, const ApplicationFactory& makeApplication) {
    // Large blocks go back to the system when freed. Left to itself, the heap keeps the room of the largest.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    try {
        run(name, makeApplication);
        return EXIT_SUCCESS;
    } catch (const LaunchError& error) {
        logLine("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace quibbix
