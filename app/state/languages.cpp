/*
 * Maps locale codes and language words, matched by exact spelling, to places in `languageFlags`.
 */
#include "app/state/languages.h"

namespace quibbix {
namespace {

// The values are indices into `languageFlags`, so both must keep the same order.
enum Place : std::size_t { English, Swedish, Norwegian };

std::optional<std::size_t> nordicPlace(std::string_view locale) {
    if (locale == "sv" || locale == "svenska" || locale == "swedish") return Swedish;
    if (locale == "no" || locale == "norska" || locale == "norwegian") return Norwegian;
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> langLocaleToLanguages(std::string_view locale) {
    if (locale == "en" || locale == "engelska" || locale == "english") return English;
    if (locale == "norway") return Norwegian;
    return nordicPlace(locale);
}

std::string_view flagImageOf(std::string_view locale) {
    // English has no case of its own: "en", an empty text and "SV" all get its flag through the
    // fallback.
    return languageFlags[nordicPlace(locale).value_or(English)].image;
}

}  // namespace quibbix
