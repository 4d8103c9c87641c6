/*
 * Checks what players type into account and mail fields, by ASCII rules that do not depend on the
 * locale.
 */
#include "app/state/validators.h"

#include <algorithm>

namespace quibbix {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isMailCharacter(char c) {
    return isLetterOrDigit(c) || c == '.' || c == '%' || c == '+' || c == '-';
}

// Looks for a dot with mail characters before it and two letters or digits after it. "b.co" passes
// at dot = 1; "b.c" is too short for the loop to start.
bool startsWithDomain(std::string_view text) {
    for (std::size_t dot = 1; dot + 2 < text.size() && isMailCharacter(text[dot - 1]); ++dot) {
        if (text[dot] == '.' && isLetterOrDigit(text[dot + 1]) && isLetterOrDigit(text[dot + 2])) return true;
    }
    return false;
}

}  // namespace

bool testPassword(std::string_view text) {
    return text.size() >= 6;
}

bool testUsername(std::string_view text) {
    return text.size() >= 3 && text.size() <= 8 && std::ranges::all_of(text, isLetterOrDigit);
}

bool testMail(std::string_view text) {
    for (auto at = text.find('@', 1); at != std::string_view::npos; at = text.find('@', at + 1)) {
        if (isMailCharacter(text[at - 1]) && startsWithDomain(text.substr(at + 1))) return true;
    }
    return false;
}

}  // namespace quibbix
