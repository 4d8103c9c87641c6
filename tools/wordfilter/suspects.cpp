/*
 * Predicts from hashes alone whether a filter of some size would let a known suspect through. The
 * first `add` hashes the words into one sorted table, which later calls search.
 */
#include "tools/wordfilter/suspects.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "round/rules/filter/bloom_filter.h"

namespace quibbix::tools {

void Suspects::add(std::string_view text) {
    if (wordHashes_.empty()) hashWords();

    std::vector<std::uint32_t>& telltales = telltales_.emplace_back();
    for (std::uint32_t number = 1; number <= hashes_; ++number) {
        const std::uint32_t hash = round::hashOf(text, number);
        // A hash shared with a word has its bit set at every size, so it can never stop the
        // suspect.
        if (!std::ranges::binary_search(wordHashes_, hash)) telltales.push_back(hash);
    }
    if (telltales.empty()) throw std::runtime_error(fmt::format("no filter can tell {} from the words", text));
}

bool Suspects::anyWouldPass(std::uint32_t bits) const {
    return std::ranges::any_of(telltales_, [&](const std::vector<std::uint32_t>& telltales) {
        return std::ranges::all_of(telltales, [&](std::uint32_t hash) { return wouldBeSet(hash % bits, bits); });
    });
}

void Suspects::hashWords() {
    wordHashes_.reserve(words_.size() * hashes_);
    for (const std::string& word : words_) {
        for (std::uint32_t number = 1; number <= hashes_; ++number) {
            wordHashes_.push_back(round::hashOf(word, number));
        }
    }
    std::ranges::sort(wordHashes_);
}

bool Suspects::wouldBeSet(std::uint32_t bit, std::uint32_t bits) const {
    // Tries each 32-bit hash that falls on this bit: for bit 3 of 10, that is 3, 13, 23 and so on.
    // The counter has 64 bits because a 32-bit one would wrap and might never end the loop.
    for (std::uint64_t hash = bit; hash <= std::numeric_limits<std::uint32_t>::max(); hash += bits) {
        if (std::ranges::binary_search(wordHashes_, static_cast<std::uint32_t>(hash))) return true;
    }
    return false;
}

}  // namespace quibbix::tools
