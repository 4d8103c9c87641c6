#pragma once

#include <cstdint>
#include <random>

namespace quibbix {

/// The general generator: dice, levels, bonus images. Secrets come from `secureRandomBytes`.
class Random {
public:
    explicit Random(std::int64_t value) { seed(value); }

    void seed(std::int64_t value) { engine_.seed(static_cast<std::mt19937::result_type>(value)); }

    /// Both ends included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace quibbix
