/*
 * Computes a CRC a byte at a time from a table built at compile time. The highest bit goes first,
 * and nothing is done to the result at the end, which is why it can be passed in again to continue
 * with more bytes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quibbix::round {

inline constexpr auto crc32Table = [] {
    constexpr std::uint32_t polynomial = 0x04C11DB7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // The bit that falls out at the top decides whether the polynomial is mixed in. For
            // byte 1 that happens only at the eighth shift, so `crc32Table[1]` is the polynomial
            // itself.
            crc = (crc << 1) ^ (crc >> 31 != 0 ? polynomial : 0);
        }
        table[byte] = crc;
    }
    return table;
}();

/// CRC-32/MPEG-2. Pass an earlier result as `crc` to go on from there.
constexpr std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0xFFFFFFFF) {
    for (const char byte : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative without the cast and would
        // index outside the table.
        crc = (crc << 8) ^ crc32Table[(crc >> 24) ^ static_cast<unsigned char>(byte)];
    }
    return crc;
}

}  // namespace quibbix::round
