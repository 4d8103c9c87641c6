#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Only A to Z change; every other byte stays.
std::string lowerAscii(std::string_view text);
std::string upperAscii(std::string_view text);

/// The non-empty runs between separators.
std::vector<std::string> split(std::string_view text, char separator);

/// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// One entry for each UTF-8 character. Bytes that cannot begin one are skipped.
std::vector<std::string> splitCharacters(std::string_view text);

/// The text with a replacement character for each invalid sequence.
std::string validUtf8(std::string_view text);

/// At most `limit` bytes of the text, ending between two characters.
std::string_view cutAtCharacter(std::string_view text, std::size_t limit);

}  // namespace quibbix
