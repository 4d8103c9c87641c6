#pragma once

#include <map>

#include "app/words/word_lists.h"
#include "round/rules/filter/bloom_filter.h"

namespace quibbix::round {

/// The filters that have been loaded. They stay for as long as the game runs.
using FilterCache = std::map<WordList, BloomFilter>;

}  // namespace quibbix::round
