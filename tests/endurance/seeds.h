#pragma once

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/system/random.h"

namespace quibbix::endurance {

/// The time at which every run begins.
inline constexpr std::int64_t firstEpoch = 1'700'000'000;

inline int fromEnvironment(const char* name, int otherwise) {
    const char* const value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

/// QUIBBIX_RUNS seeds, from QUIBBIX_SEED on. Each names itself first, since a sanitizer leaves no time afterwards.
void forEachSeed(const auto& run) {
    const int first = fromEnvironment("QUIBBIX_SEED", 1);
    for (int seed = first; seed < first + fromEnvironment("QUIBBIX_RUNS", 1); ++seed) {
        std::fprintf(stderr, "QUIBBIX_SEED=%d\n", seed);
        run(seed);
    }
}

inline bool oneIn(Random& random, int times) {
    return random.between(1, times) == 1;
}

auto anyOf(Random& random, const auto& choices) {
    return *std::next(std::begin(choices), random.between(0, static_cast<int>(std::size(choices)) - 1));
}

}  // namespace quibbix::endurance
