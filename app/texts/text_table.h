#pragma once

#include <string_view>

namespace quibbix {

struct TextEntry {
    std::string_view key;
    std::string_view swedish;
    std::string_view english = key;
};

/// Every text of the menus. Blanks, quotes and line breaks at either end belong to a text: many are joined to others.
// clang-format off
inline constexpr TextEntry lang[] = {
    {"English", "Engelska"},
    {"English (TWL)", "Engelska (TWL)"},
    {"Swedish", "Svenska"},
    {"Norwegian", "Norska"},
    {"Unexpected error", "Ett oväntat fel uppstod", "An unexpected error occured!"},
};
// clang-format on

}  // namespace quibbix
