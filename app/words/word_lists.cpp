/*
 * Matches a server's text against each entry's key and number, so "sowpods" and "2" both give
 * `WordList::Sowpods`.
 */
#include "app/words/word_lists.h"

#include <string>

namespace quibbix {

std::optional<WordList> findWordList(std::string_view keyOrNumber) {
    for (const WordListEntry& entry : wordListsList) {
        if (keyOrNumber == entry.key || keyOrNumber == std::to_string(static_cast<int>(entry.list))) return entry.list;
    }
    return std::nullopt;
}

}  // namespace quibbix
