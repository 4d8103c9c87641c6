#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "round/rules/filter/bitset.h"

namespace quibbix::round {

/// Hashes are numbered from 1: the third of CAT is the CRC of "3CAT".
std::uint32_t hashOf(std::string_view word, std::uint32_t number);

/// A word list that never forgets a word, and once in a long while accepts a stranger. Words are in upper case.
class BloomFilter {
public:
    static BloomFilter create(std::uint32_t bits, std::uint32_t hashes) { return {bits, hashes}; }

    bool test(std::string_view word) const;
    void add(std::string_view word);

    /// Writes the file that `FilterLoader` reads.
    void serializeBinary(std::ostream& file) const;

    std::uint32_t bits() const { return bits_; }
    std::uint32_t hashes() const { return hashes_; }

private:
    friend class FilterLoader;

    BloomFilter(std::uint32_t bits, std::uint32_t hashes) : bits_(bits), hashes_(hashes), set_(bits) {}

    std::uint32_t bits_;
    std::uint32_t hashes_;
    Bitset set_;
};

}  // namespace quibbix::round
