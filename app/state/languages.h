#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quibbix {

/// A language that a player can show in public. Its name is never translated.
struct LanguageFlag {
    std::string_view name;
    std::string_view image;
    std::string_view locale;
};

inline constexpr std::array<LanguageFlag, 3> languageFlags{{
    {"English", "images/engFlag.png", "en"},
    {"Swedish", "images/sweFlag.png", "sv"},
    {"Norwegian", "images/norFlag.png", "no"},
}};

/// The first so many of `languageFlags` are menu languages, in the order of `MenuLanguage`.
inline constexpr std::size_t menuLanguageCount = 2;

/// The place in `languageFlags` of a locale code or a language word, spelled exactly.
std::optional<std::size_t> langLocaleToLanguages(std::string_view locale);

/// The flag shown for a player's `LanguageLocale`, which must be in lower case to count. English for all others.
std::string_view flagImageOf(std::string_view locale);

}  // namespace quibbix
