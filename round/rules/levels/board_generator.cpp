/*
 * Draws a repeatable series of numbers from a seed. The numbers come from a table of 624 entries
 * that is renewed as a whole each time it has been used up. Each entry stays below 2^31. The same
 * seed gives the same board only if the calls to `between` come in the same order with the same
 * ranges, since each call uses up one entry.
 */
#include "round/rules/levels/board_generator.h"

namespace quibbix::round {
namespace {

constexpr std::uint32_t low31 = 0x7FFFFFFF;

}  // namespace

BoardGenerator::BoardGenerator(std::uint32_t seed) {
    mt_[0] = seed & low31;
    for (std::size_t i = 1; i < mt_.size(); ++i) {
        // Both phones must round the product to a double before adding, or they draw different boards.
        const double product = 1812433253.0 * (mt_[i - 1] ^ (mt_[i - 1] >> 30));
        const double sum = product + static_cast<double>(i);
        // The sum can reach about 3.9e18, so it needs 64 bits before the mask cuts it down. Above
        // 2^53 a double drops low bits, so plain integer arithmetic would give other entries.
        mt_[i] = static_cast<std::uint64_t>(sum) & low31;
    }
}

int BoardGenerator::between(int low, int high) {
    // The position starts at 0 and returns there after 624 draws, so the seeded table is also
    // renewed before the first draw.
    if (position_ == 0) regenerate();
    std::uint32_t y = mt_[position_];
    position_ = (position_ + 1) % mt_.size();

    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680 & low31;
    y ^= (y << 15) & 0xEFC60000 & low31;
    y ^= y >> 18;
    // `y` is below 2^31, so the cast cannot turn it negative. From 3 to 7 there are five values,
    // and a `y` of 12 gives 3 + 12 % 5 = 5. `high` must not be below `low`.
    return low + static_cast<int>(y) % (high - low + 1);
}

void BoardGenerator::regenerate() {
    for (std::size_t i = 0; i < mt_.size(); ++i) {
        // Works in place and in rising order, and later entries build on new ones: from i = 227
        // on, the index i + 397 wraps round to entries already renewed.
        const std::uint32_t y = mt_[(i + 1) % mt_.size()];
        mt_[i] = mt_[(i + 397) % mt_.size()] ^ (y >> 1) ^ (y % 2 == 1 ? 0x9908B0DF & low31 : 0);
    }
}

}  // namespace quibbix::round
