#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix::tools {

/// Strings that have slipped through a filter, kept so as to rule out other sizes without building them.
///
/// CRC-32 is linear, so a string can be a word's twin: its hash 2 is the word's hash 3, its 4 the word's 5, and so on.
/// Only hash 1, and the last if their count is even, tell the two apart. The Nordic lists have dozens of twins among
/// the short strings, and only a rare size stops them all.
class Suspects {
public:
    Suspects(std::span<const std::string> words, std::uint32_t hashes) : words_(words), hashes_(hashes) {}

    /// Throws for a string that no size would stop.
    void add(std::string_view text);

    bool anyWouldPass(std::uint32_t bits) const;

private:
    void hashWords();
    bool wouldBeSet(std::uint32_t bit, std::uint32_t bits) const;

    std::span<const std::string> words_;
    std::uint32_t hashes_;
    /// Sorted.
    std::vector<std::uint32_t> wordHashes_;
    /// For each suspect, the hashes that it shares with no word.
    std::vector<std::vector<std::uint32_t>> telltales_;
};

}  // namespace quibbix::tools
