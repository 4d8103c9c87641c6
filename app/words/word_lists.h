#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/texts/text_key.h"

namespace quibbix {

/// The values are the catalogue's numbers, which the server may send in place of the keys.
enum class WordList { Twl = 1, Sowpods, SaolNonStrict, NsfOrdlisten };

struct WordListEntry {
    TextKey displayText;
    std::string_view filterFile;
    std::string_view key;
    WordList list;
    TextKey language;
    bool listed;
    std::string_view flagImage;
};

// clang-format off
inline constexpr std::array<WordListEntry, 4> wordListsList{{
    {"English (TWL)", "wordlists/twlOut.txt",           "twl",           WordList::Twl,           "English",   false, "images/engFlag.png"},
    {"English",       "wordlists/sowpodsOut.txt",       "sowpods",       WordList::Sowpods,       "English",   true,  "images/engFlag.png"},
    {"Swedish",       "wordlists/saolNonStrictOut.txt", "saolNonStrict", WordList::SaolNonStrict, "Swedish",   true,  "images/sweFlag.png"},
    {"Norwegian",     "wordlists/nsfOrdlisten.txt",     "nsfOrdlisten",  WordList::NsfOrdlisten,  "Norwegian", true,  "images/norFlag.png"},
}};
// clang-format on

constexpr const WordListEntry& entryOf(WordList list) {
    return wordListsList[static_cast<std::size_t>(list) - 1];
}

/// The list that a server record names, by key or by number.
std::optional<WordList> findWordList(std::string_view keyOrNumber);

constexpr WordList langToWordList(MenuLanguage language) {
    return language == MenuLanguage::Swedish ? WordList::SaolNonStrict : WordList::Sowpods;
}

}  // namespace quibbix
