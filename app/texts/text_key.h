#pragma once

#include <cstddef>
#include <string_view>

#include "app/texts/text_table.h"

namespace quibbix {

/// The numbers are those of the settings file.
enum class MenuLanguage { English = 1, Swedish = 2 };

/// Names an entry of the text table. A key that has no entry does not compile.
class TextKey {
public:
    template <std::size_t Length>
    consteval TextKey(const char (&key)[Length]) : entry_(lang) {
        while (entry_->key.size() != Length - 1 || entry_->key != key) {
            if (++entry_ == std::end(lang)) throw "this key is not in app/texts/text_table.h";
        }
    }

    /// The key itself, for the few places that show it untranslated.
    constexpr std::string_view key() const { return entry_->key; }

    constexpr std::string_view in(MenuLanguage language) const {
        return language == MenuLanguage::Swedish ? entry_->swedish : entry_->english;
    }

    friend constexpr bool operator==(TextKey, TextKey) = default;

private:
    const TextEntry* entry_;
};

}  // namespace quibbix
