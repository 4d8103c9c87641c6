#pragma once

#include <array>
#include <cstdint>

namespace quibbix::round {

/// A 31-bit Mersenne Twister. Both phones of a match draw the random board from it, so no step may ever change.
class BoardGenerator {
public:
    explicit BoardGenerator(std::uint32_t seed);

    /// Both ends included.
    int between(int low, int high);

private:
    void regenerate();

    std::array<std::uint32_t, 624> mt_{};
    std::size_t position_ = 0;
};

}  // namespace quibbix::round
