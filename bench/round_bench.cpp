#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>

#include "app/scenes/round_start.h"
#include "platform/sdl/window_screen.h"
#include "tests/support/desktop/desktop.h"
#include "tests/support/round_play.h"

namespace quibbix::round {
namespace {

/// The desktop that this runs on, or a display of its own where there is none.
bool haveDisplay() {
    if (std::getenv("DISPLAY")) return true;
    static const Desktop desktop;
    return setenv("DISPLAY", desktop.name().c_str(), 1) == 0;
}

/// Where the round's frames are shown: a window, drawn by the renderer that the game chooses here.
struct RoundWindow {
    explicit RoundWindow(benchmark::State& benchmark) { benchmark.SetLabel(screen.renderer()); }

    [[maybe_unused]] bool displayed = haveDisplay();  ///< Before the window.
    TempFolder home;
    const Deployment deployment{installedResources(), home.path()};
    WindowScreen screen{"Quibbix", deployment};
};

/// A special round with all dice but one on the board. Its clock never moves.
struct BusyRound : RoundWindow, ScriptedPhone {
    explicit BusyRound(benchmark::State& benchmark) : RoundWindow(benchmark), ScriptedPhone({}, &screen.graphics()) {
        settle();
        state().specialLevel = 1;
        enter(scene::game, SceneParams(RoundStartParams{.dices = splitCharacters("abcdefghiklmnoprstuw")}));
        startRound(*this);
        layWords(*this, "///..blacks/..o...hrw/..ding/..efmup");
        wait(3s);
        screen.show(platform().stage);
    }

    /// Draws a frame after each `move`, which gets a number that swings from -1 to 1 and back in two seconds.
    void measure(benchmark::State& state, const auto& move) {
        std::clock_t slowest = 0;
        float angle = 0;
        for ([[maybe_unused]] const auto iteration : state) {
            const std::clock_t start = std::clock();
            move(std::sin(angle += 6.283F / 120));
            screen.show(platform().stage);
            slowest = std::max(slowest, std::clock() - start);
        }
        state.counters["slowest_cpu_ms"] = 1000.0 * slowest / CLOCKS_PER_SEC;
    }

    const Point middle = app().layout.screen.point({0.5F, 0.35F});
};

// From the whole board to its largest squares, so every frame has tiles of a new size.
void pinchingFrame(benchmark::State& state) {
    BusyRound phone(state);
    constexpr Point reach{40, 0};
    phone.touch(TouchPhase::Began, 1, phone.middle - reach);
    phone.touch(TouchPhase::Began, 2, phone.middle + reach);
    phone.measure(state, [&](float swing) {
        const float ratio = 1.29F * std::pow(2.8F, swing);
        phone.touch(TouchPhase::Moved, 1, phone.middle - reach * ratio);
        phone.touch(TouchPhase::Moved, 2, phone.middle + reach * ratio);
    });
}
BENCHMARK(pinchingFrame)->Unit(benchmark::kMillisecond);

void draggingFrame(benchmark::State& state) {
    BusyRound phone(state);
    const Round& round = roundOn(phone);
    phone.touch(TouchPhase::Began, 1, round.field().screenPosition(round.board().dice().front().place));
    if (!round.board().selectedLetter()) return state.SkipWithError("no die was taken up");
    phone.measure(state, [&](float swing) {
        phone.touch(TouchPhase::Moved, 1, phone.middle + Point{120, 160} * swing);
    });
}
BENCHMARK(draggingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibbix::round
