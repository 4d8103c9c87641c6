/*
 * Times two parts of the rules: evaluating a full board against a word filter, and loading a
 * filter step by step. Both get their filter from filterFile and a FilterLoader. The first
 * finishes loading before its loop begins, while the second measures the loading and reports a
 * time of its own.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "round/rules/board/evaluation.h"
#include "round/rules/filter/filter_loader.h"
#include "round/rules/levels/level_tables.h"
#include "tests/round/rules/laid_board.h"

namespace quibbix::round {
namespace {

std::string filterFile(WordList list) {
    const auto path = std::filesystem::path(RENDERED_RESOURCES) / entryOf(list).filterFile;
    // The string gets its full length first, because read fills existing bytes and does not make
    // it grow.
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

// The dearest kind of board: a bingo in which every die lies in two words, and every word needs all its hashes.
void evaluateTwentyDice(benchmark::State& state) {
    const auto filter = FilterLoader(filterFile(WordList::Sowpods)).finish();
    // Without a filter no word passes, so a failed load ends at the bingo check below instead of
    // being timed.
    const WordTest isWord = [&](std::string_view word) { return filter && checkIfWordExist(*filter, word); };
    const Board board = laidBoard("sacks/alone/strew/hones");
    const LevelGrid* level = &onlineLevels.front();
    if (!evaluateBoard(board, level, isWord).isBingo) return state.SkipWithError("the board is no bingo");

    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(evaluateBoard(board, level, isWord));
    }
}
BENCHMARK(evaluateTwentyDice)->Unit(benchmark::kMicrosecond);

// Each run loads the largest filter once, and reports the slowest of its hundred steps.
void slowestLoadingStep(benchmark::State& state) {
    using Timer = std::chrono::steady_clock;
    for ([[maybe_unused]] const auto iteration : state) {
        // Reading the file is left out of the result, since only the steps below are timed.
        FilterLoader loader(filterFile(WordList::NsfOrdlisten));
        std::chrono::duration<double> slowest{};
        while (loader.isParsing()) {
            const auto start = Timer::now();
            loader.createBitsetFromString();
            // The type is spelled out because the clock's own duration differs from that of
            // `slowest`, and max cannot deduce one type from two.
            slowest = std::max<std::chrono::duration<double>>(slowest, Timer::now() - start);
        }
        if (!loader.finish()) return state.SkipWithError("the filter did not load");
        // The slowest step stands for the whole run, not the sum of the steps.
        state.SetIterationTime(slowest.count());
    }
}
// One iteration in each of nine repetitions gives nine loads, and "max" picks the worst of their
// slowest steps.
BENCHMARK(slowestLoadingStep)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("max", [](const std::vector<double>& runs) { return std::ranges::max(runs); })
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibbix::round
