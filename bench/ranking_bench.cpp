/*
 * Times one scrolled frame of the global ranking, with a hundred and with ten thousand players, so
 * that the two results show what the length of the list costs. Signing in, loading the ranking and
 * scrolling to its middle happen before the timed loop. The loop only moves a finger that is
 * already down and draws.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "tests/support/phone.h"

namespace quibbix {
namespace {

std::string rankingOf(std::int64_t players) {
    std::string reply = "[";
    for (std::int64_t place = 0; place < players; ++place) {
        // Scores fall evenly from 2300 to just above 1300: of 100 players, place 50 gets 2300 -
        // 50000 / 100 = 1800.
        reply += fmt::format(R"({{"UserId":"{0}","UserName":"p{0}","GlobalScore":"{1}"}},)", place + 1,
                             2300 - 1000 * place / players);
    }
    // Replaces the comma after the last player, so there must be at least one.
    reply.back() = ']';
    return reply;
}

/// One move of a finger that scrolls up and down the middle of the ranking, and the frame that shows it.
void rankingScrollFrame(benchmark::State& state) {
    constexpr float step = 12;
    constexpr int stepsEachWay = 120;
    ScriptedPhone phone;
    phone.signIn();
    phone.net.answer("get_global_rank.php", rankingOf(state.range(0)));
    phone.enter(scene::statistics);
    phone.tap("Ranking");
    phone.wait(500ms);

    const Point start = phone.app().layout.centre;
    phone.platform().wheel({start, -static_cast<float>(state.range(0)) / 2});
    phone.touch(TouchPhase::Began, 1, start);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Swings from 120 down to 0 and back in 240 frames. At frame 30 it is 90, which puts the
        // finger 1080 above its start.
        const int steps = std::abs(frame++ % (2 * stepsEachWay) - stepsEachWay);
        phone.touch(TouchPhase::Moved, 1, start - Point{0, step * static_cast<float>(steps)});
        benchmark::DoNotOptimize(&phone.draw());
    }
}
BENCHMARK(rankingScrollFrame)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quibbix
