/*
 * Treats text as bytes, for ASCII case, splitting, number parsing and UTF-8. Two of the UTF-8
 * functions find character borders by recognising continuation bytes, while validUtf8 leaves the
 * work to the utf8 library. Nothing here depends on the locale.
 */
#include "platform/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <utf8.h>

namespace quibbix {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string shiftRange(std::string_view text, char first, char last, int by) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= first && c <= last) c = static_cast<char>(c + by);
    }
    return shifted;
}

}  // namespace

std::string lowerAscii(std::string_view text) {
    return shiftRange(text, 'A', 'Z', 'a' - 'A');
}

std::string upperAscii(std::string_view text) {
    return shiftRange(text, 'a', 'z', 'A' - 'a');
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto length = std::min(text.find(separator), text.size());
        if (length > 0) pieces.emplace_back(text.substr(0, length));
        // Drops the separator too, if one was found. "a,,b" gives lengths 1, 0 and 1, and the
        // empty piece in the middle is not kept.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    // Parsing must reach the last non-blank, so "12px" fails. from_chars also accepts "inf" and
    // "nan", which the finite check turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t end = at + 1;
        if (lead <= 0x7F || (lead >= 0xC2 && lead <= 0xF4)) {
            while (end < text.size() && isContinuation(text[end])) {
                ++end;
            }
            characters.emplace_back(text.substr(at, end - at));
        }
        at = end;
    }
    return characters;
}

std::string validUtf8(std::string_view text) {
    // The library throws on a sequence that the text's end cuts short; a trailing blank closes it.
    const std::string closed = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(closed.begin(), closed.end(), std::back_inserter(valid));
    valid.pop_back();
    return valid;
}

std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[limit] is the first byte left out. While it continues a character, the cut moves back:
    // "aé" is three bytes, so a limit of 2 falls inside the é and yields "a".
    while (limit > 0 && isContinuation(text[limit])) {
        --limit;
    }
    return text.substr(0, limit);
}

}  // namespace quibbix
