#include <benchmark/benchmark.h>

#include "platform/display/text.h"
#include "tests/support/phone.h"

namespace quibbix {
namespace {

/// A second of the start screen. `frames` counts those that had to be drawn.
void screenAtRest(benchmark::State& state) {
    ScriptedPhone phone;
    phone.draw();
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        phone.wait(1s);
        frames += phone.platform().stage.needsDrawing() || phone.platform().timers.wantsFrames() ? 1 : 0;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(screenAtRest)->Unit(benchmark::kMicrosecond);

/// The start screen drawn again from its cached images and texts, with so many more texts outside their clip.
void redrawWithClippedTexts(benchmark::State& state) {
    ScriptedPhone phone;
    Stage& stage = phone.platform().stage;
    Node& window = stage.layer(Layer::Scenes).add<Container>(Rect{0, 0, 320, 20});
    for (int index = 0; index < state.range(); ++index) {
        window.add<Text>("Text " + std::to_string(index), Point{160, 100});
    }
    for ([[maybe_unused]] auto iteration : state) {
        stage.invalidate();
        phone.draw();
    }
}
BENCHMARK(redrawWithClippedTexts)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibbix
