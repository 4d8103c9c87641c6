#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix::tools {

struct Letter {
    /// As the dictionaries write it.
    std::string spelling;
    /// As the game asks the filter.
    std::string capital;
    bool isVowel = false;
};

using Alphabet = std::vector<Letter>;

/// Of "english", "swedish" or "norwegian".
Alphabet alphabetOf(std::string_view language);

struct Dictionary {
    std::filesystem::path file;
    bool isLatin1 = false;
};

/// The playable entries of the dictionaries, corrected by the two lists: in capitals, sorted, each once.
std::vector<std::string> gatherWords(const Alphabet& alphabet, std::span<const Dictionary> dictionaries,
                                     const std::filesystem::path& addList, const std::filesystem::path& dropList);

}  // namespace quibbix::tools
