/*
 * Builds one sorted list of words, spelt with the names of the dice, from dictionaries and two
 * correction files. `alphabetOf` supplies the letters, and `parseEntry` matches text against them
 * for both kinds of file. What does not parse is skipped in a dictionary but throws in a
 * correction file, where each word was meant to count. `gatherWords` then merges, drops, sorts and
 * removes duplicates.
 */
#include "tools/wordfilter/vocabulary.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <utf8.h>

namespace quibbix::tools {
namespace {

// Both limits count letters, not bytes: "å" is two bytes long but counts once.
constexpr int shortestWord = 2;
constexpr int longestWord = 20;

struct Entry {
    std::string capitals;
    bool hasVowel = false;
};

/// Nothing for what cannot be laid with dice: names, hyphens, foreign accents.
std::optional<Entry> parseEntry(std::string_view text, const Alphabet& alphabet) {
    Entry entry;
    int length = 0;
    for (; !text.empty(); ++length) {
        const auto letter = std::ranges::find_if(alphabet, [text](const Letter& candidate) {
            // Comparing the first byte rules out most letters cheaply. It cannot decide alone,
            // since "å", "ä" and "ö" begin with the same byte in UTF-8.
            return text.front() == candidate.spelling.front() && text.starts_with(candidate.spelling);
        });
        // Spellings are in lower case, so a single capital rejects the whole entry, as does a
        // carriage return at the end of the line.
        if (letter == alphabet.end()) return std::nullopt;
        entry.capitals += letter->capital;
        entry.hasVowel |= letter->isVowel;
        text.remove_prefix(letter->spelling.size());
    }
    if (length < shortestWord || length > longestWord) return std::nullopt;
    return entry;
}

std::ifstream open(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return file;
}

std::string fromLatin1(std::string_view text) {
    std::string converted;
    for (const char byte : text) {
        // A Latin-1 byte has the value of its Unicode code point. Without the cast, "å" (0xE5)
        // would turn negative where `char` is signed.
        utf8::append(static_cast<unsigned char>(byte), std::back_inserter(converted));
    }
    return converted;
}

void readDictionary(const Dictionary& dictionary, const Alphabet& alphabet, std::vector<std::string>& words) {
    std::ifstream file = open(dictionary.file);
    for (std::string line; std::getline(file, line);) {
        auto entry = parseEntry(dictionary.isLatin1 ? fromLatin1(line) : line, alphabet);
        // Nearly every entry without a vowel is an abbreviation. The add list brings back the few that are not.
        if (entry && entry->hasVowel) words.push_back(std::move(entry->capitals));
    }
}

/// Words between blanks; a # begins a comment.
std::set<std::string> readCorrections(const std::filesystem::path& path, const Alphabet& alphabet) {
    std::set<std::string> words;
    std::ifstream file = open(path);
    for (std::string line; std::getline(file, line);) {
        // Without a #, `find` gives `npos` and the whole line is kept.
        std::istringstream fields(line.substr(0, line.find('#')));
        for (std::string word; fields >> word;) {
            // `hasVowel` is not looked at here, which is how the add list can hold words without a
            // vowel.
            const auto entry = parseEntry(word, alphabet);
            if (!entry) throw std::runtime_error(fmt::format("{}: {} cannot be laid with dice", path.string(), word));
            words.insert(entry->capitals);
        }
    }
    return words;
}

}  // namespace

Alphabet alphabetOf(std::string_view language) {
    Alphabet alphabet;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const bool isVowel = std::string_view("aeiouy").find(letter) != std::string_view::npos;
        alphabet.push_back({{letter}, {static_cast<char>(letter - 'a' + 'A')}, isVowel});
    }
    if (language == "swedish") {
        alphabet.insert(alphabet.end(), {{"å", "Å", true}, {"ä", "Ä", true}, {"ö", "Ö", true}});
    } else if (language == "norwegian") {
        // The Norwegian dice go by the Swedish names.
        alphabet.insert(alphabet.end(), {{"å", "Å", true}, {"æ", "Ä", true}, {"ø", "Ö", true}});
    } else if (language != "english") {
        throw std::runtime_error(fmt::format("no alphabet for {}", language));
    }
    return alphabet;
}

std::vector<std::string> gatherWords(const Alphabet& alphabet, std::span<const Dictionary> dictionaries,
                                     const std::filesystem::path& addList, const std::filesystem::path& dropList) {
    const std::set<std::string> added = readCorrections(addList, alphabet);
    const std::set<std::string> dropped = readCorrections(dropList, alphabet);

    std::vector<std::string> words(added.begin(), added.end());
    for (const Dictionary& dictionary : dictionaries) {
        const std::size_t before = words.size();
        readDictionary(dictionary, alphabet, words);
        // The list already holds the added words, so only growth shows that this dictionary gave
        // anything. A file in which no entry parses is caught here.
        if (words.size() == before) throw std::runtime_error(fmt::format("no words in {}", dictionary.file.string()));
    }
    // Dropping comes after all the adding, so a word on both lists is left out.
    std::erase_if(words, [&](const std::string& word) { return dropped.contains(word); });
    // `unique` removes only neighbours, so equal words must first be sorted together. `makeFilter`
    // needs the order as well, for its binary search.
    std::ranges::stable_sort(words);
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace quibbix::tools
