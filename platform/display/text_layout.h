#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/graphics.h"

namespace quibbix {

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    Font font;
    std::vector<TextLine> lines;
    bool shortened = false;  ///< A line ends in an ellipsis.

    float width() const;
    float height() const { return static_cast<float>(lines.size()) * font.lineHeight(); }
};

/// Breaks at line feeds and, given a `wrapWidth`, between words; a word too long for a line is broken where it must be.
TextLayout layOutText(Graphics& graphics, std::string_view text, Font font, float wrapWidth = 0);

/// The same in smaller type if that is what it takes to stay within `limit` (0 is no limit). What does not fit even in
/// the smallest legible type ends in an ellipsis.
TextLayout fitText(Graphics& graphics, std::string_view text, Font font, float wrapWidth, Size limit);

}  // namespace quibbix
