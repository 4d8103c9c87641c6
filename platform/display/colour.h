/*
 * A colour of three 8-bit channels and an opacity, which fading multiplies.
 */
#pragma once

#include <cstdint>

namespace quibbix {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    float alpha = 1;

    static constexpr Colour hex(std::uint32_t rgb) {
        // Each cast keeps the low eight bits: 0x123456 gives 0x12, 0x34 and 0x56, and bits above
        // the 24th are dropped.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    constexpr Colour faded(float opacity) const { return {red, green, blue, alpha * opacity}; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colour {
inline constexpr Colour white = Colour::hex(0xFFFFFF);
inline constexpr Colour black = Colour::hex(0x000000);
}  // namespace colour

}  // namespace quibbix
