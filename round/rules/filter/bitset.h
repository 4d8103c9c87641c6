#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quibbix::round {

/// Bits in words of 53, as the filter files have them. A word's key is the number of its lowest bit.
class Bitset {
public:
    static constexpr std::uint32_t wordBits = 53;

    // The room is reserved but not touched, so that loading pays for the pages a few at a time.
    explicit Bitset(std::uint32_t bits) { words_.reserve(bits / wordBits + 1); }

    bool test(std::uint32_t bit) const {
        return bit / wordBits < words_.size() && (words_[bit / wordBits] & maskOf(bit)) != 0;
    }

    void set(std::uint32_t bit) { wordOf(bit) |= maskOf(bit); }
    void setWord(std::uint32_t key, std::uint64_t value) { wordOf(key) = value; }

    /// Word i has the key 53 i. Empty words at the end may be left out.
    std::span<const std::uint64_t> words() const { return words_; }

private:
    static std::uint64_t maskOf(std::uint32_t bit) { return std::uint64_t{1} << (bit % wordBits); }

    std::uint64_t& wordOf(std::uint32_t bit) {
        const std::size_t index = bit / wordBits;
        if (index >= words_.size()) words_.resize(index + 1);
        return words_[index];
    }

    std::vector<std::uint64_t> words_;
};

}  // namespace quibbix::round
