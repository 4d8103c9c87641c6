#pragma once

#include <span>
#include <string>

#include "round/rules/filter/bloom_filter.h"
#include "tools/wordfilter/vocabulary.h"

namespace quibbix::tools {

struct ProvenFilter {
    round::BloomFilter filter;
    /// Of a million random strings of five letters or more.
    int wronglyAccepted = 0;
};

/// A filter that accepts all of the sorted words, no other string of 2 to 4 letters, and hardly any longer one.
/// Throws if there is none to be found.
ProvenFilter makeFilter(std::span<const std::string> words, const Alphabet& alphabet);

}  // namespace quibbix::tools
