/*
 * Stores words as bits picked by numbered hashes, and writes the bits in the form that
 * `FilterLoader` reads. Adding and testing must use the same hashes and the same number of bits,
 * so a change to `hashOf` makes existing filter files useless.
 */
#include "round/rules/filter/bloom_filter.h"

#include <array>
#include <charconv>
#include <ostream>

#include "round/rules/filter/crc32.h"

namespace quibbix::round {
namespace {

void writeNumber(std::ostream& file, std::uint64_t number) {
    std::array<char, sizeof number> bytes{};
    // Filled from the back, so the highest byte comes first in the file whatever the byte order of
    // the machine.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, number >>= 8) {
        *byte = static_cast<char>(number & 0xFF);
    }
    file.write(bytes.data(), bytes.size());
}

}  // namespace

std::uint32_t hashOf(std::string_view word, std::uint32_t number) {
    // Room for the largest 32-bit number, 4294967295, which has ten digits.
    std::array<char, 10> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return crc32(word, crc32({digits.data(), end}));
}

bool BloomFilter::test(std::string_view word) const {
    for (std::uint32_t hash = 1; hash <= hashes_; ++hash) {
        // One clear bit proves that the word was never added. If all are set, other words may have
        // set them.
        if (!set_.test(hashOf(word, hash) % bits_)) return false;
    }
    return true;
}

void BloomFilter::add(std::string_view word) {
    for (std::uint32_t hash = 1; hash <= hashes_; ++hash) {
        set_.set(hashOf(word, hash) % bits_);
    }
}

void BloomFilter::serializeBinary(std::ostream& file) const {
    writeNumber(file, bits_);
    writeNumber(file, hashes_);
    std::uint64_t key = 0;
    for (const std::uint64_t value : set_.words()) {
        // Empty words are left out, as the reader takes a missing key for zero. The key still
        // moves on: with only words 0 and 2 in use, the keys written are 0 and 106.
        if (value != 0) {
            writeNumber(file, key);
            writeNumber(file, value);
        }
        key += Bitset::wordBits;
    }
}

}  // namespace quibbix::round
