/*
 * Times the match list on the main menu and history screens, once for building it from a server
 * reply and once for scrolling it. Both benchmarks drive a scripted phone: enterAfresh signs in
 * and opens the scene, and then the reply made by manyGames is handed over. The drawing benchmark
 * repeats that preparation in each iteration with the timer paused, whereas the scrolling one
 * prepares once and keeps a single finger down for the whole run.
 */
#include <benchmark/benchmark.h>

#include "tests/matches/list_records.h"
#include "tests/support/phone.h"

namespace quibbix::matches {
namespace {

constexpr int gameCount = 200;

/// Each edition has other names, ages and scores, so that no frame finds its texts already rendered.
std::string manyGames(int edition) {
    std::vector<sample::Record> games;
    for (int index = 0; index < gameCount; ++index) {
        // Numbers run on between editions: edition 0 has 0 to 199 and edition 1 has 200 to 399, so
        // no two editions share a name or GameId.
        const int number = edition * gameCount + index;
        // 37 and 4000 have no common factor, so the minutes repeat only after 4000 games, or
        // twenty editions. Number 109 gives 4033 % 4000 = 33 minutes.
        const std::string age = sample::ago(std::chrono::minutes(number * 37 % 4000));
        games.push_back(
            sample::match(fmt::format("pl{}", number), {{"GameId", std::to_string(number)},
                                                        {"PlayerLastActivity", age},
                                                        {"OpponentLastActivity", age},
                                                        {"EndTime", age},
                                                        {"PlayerPlayedRounds", std::to_string(index % 2)},
                                                        {"PlayerWon", std::to_string(index % 2)},
                                                        {"OpponentWon", std::to_string(1 - index % 2)},
                                                        {"PlayerFinishedScore", std::to_string(number % 701)},
                                                        {"OpponentFinishedScore", std::to_string(number % 613)}}));
    }
    return sample::reply(games);
}

/// Leaves the screen as it is while it waits for its games.
void enterAfresh(ScriptedPhone& phone, std::string_view name) {
    phone.signIn();
    phone.state().isNoob = false;
    phone.net.answer("get_match_requests.php", "[]");
    phone.net.answer("get_friends.php", R"([{"UserId":"2"}])");
    phone.enter(scene::find);
    // Drops the scene that the previous iteration left behind, so that the next line does not find
    // it still standing.
    phone.app().scenes.removeOthers();
    phone.enter(name);
    phone.settle();
    phone.draw();
}

// From the arrival of the reply to the rendered frame.
void drawTwoHundredGames(benchmark::State& state, std::string_view name) {
    ScriptedPhone phone;
    int edition = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        enterAfresh(phone, name);
        phone.net.reply("get_matches.php", manyGames(edition++));
        state.ResumeTiming();
        phone.wait(0ms);
        phone.draw();
    }
    // An empty screen would give a fine but worthless time. The check comes after the loop, so it
    // looks at the last frame only.
    if (phone.count("images/middle.png") < 5) state.SkipWithError("the list is not on the screen");
}

// A fast swipe, down the list and back, with a new row in every other frame.
void scrollTwoHundredGames(benchmark::State& state, std::string_view name) {
    constexpr float step = 25;
    constexpr int framesEachWay = 300;
    ScriptedPhone phone;
    enterAfresh(phone, name);
    phone.net.reply("get_matches.php", manyGames(0));
    phone.settle();
    Point finger{100, 400};
    phone.touch(TouchPhase::Began, 1, finger);
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Frames 0 to 299 move the finger up by 25 each, 7500 in all, and frames 300 to 599 bring
        // it back. It goes far beyond the screen's edge, which spares the swipe from being lifted
        // and begun again.
        finger.y += frame++ / framesEachWay % 2 == 0 ? -step : step;
        phone.touch(TouchPhase::Moved, 1, finger);
        if (!phone.platform().stage.needsDrawing()) return state.SkipWithError("the list did not move");
        phone.draw();
    }
}

BENCHMARK_CAPTURE(drawTwoHundredGames, lobby, scene::mainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawTwoHundredGames, history, scene::history)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrollTwoHundredGames, lobby, scene::mainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrollTwoHundredGames, history, scene::history)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibbix::matches
