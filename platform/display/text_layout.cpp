/*
 * Breaks text into measured lines and makes them fit a limit. The text is cleaned, split into
 * paragraphs at line feeds, and each paragraph is wrapped at spaces. To fit, the whole layout is
 * repeated in ever smaller type, since the breaks move with the size; only when that is not enough
 * are lines dropped or cut with an ellipsis.
 */
#include "platform/display/text_layout.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace quibbix {
namespace {

constexpr float smallestType = 8;
constexpr std::string_view ellipsis = "…";
// No screen holds more; the rest of a runaway text is not worth measuring.
constexpr std::size_t longestText = 4096;

/// The longest start of the text that fits, and at least one character.
std::string_view fittingStart(Graphics& graphics, std::string_view text, Font font, float width) {
    std::size_t fits = 0;
    for (const std::string& character : splitCharacters(text)) {
        const std::size_t longer = fits + character.size();
        // The first character is taken even if it is too wide; otherwise wrapping would never get
        // to the end of the text.
        if (fits > 0 && graphics.textWidth(text.substr(0, longer), font) > width) break;
        fits = longer;
    }
    return text.substr(0, fits);
}

std::string_view firstLine(Graphics& graphics, std::string_view text, Font font, float width) {
    std::size_t fits = 0;
    while (fits < text.size()) {
        // Starts one past the last break, to find the next space: "ab cd" is tried up to 2, then
        // up to 5.
        const std::size_t wordEnd = std::min(text.find(' ', fits + 1), text.size());
        if (graphics.textWidth(text.substr(0, wordEnd), font) > width) break;
        fits = wordEnd;
    }
    // Not even the first word fits, so it is broken between characters.
    return fits > 0 ? text.substr(0, fits) : fittingStart(graphics, text, font, width);
}

void addParagraph(Graphics& graphics, TextLayout& layout, std::string_view text, float wrapWidth) {
    // Runs at least once, so an empty paragraph still gives a blank line.
    do {
        const auto line = wrapWidth > 0 ? firstLine(graphics, text, layout.font, wrapWidth) : text;
        layout.lines.push_back({std::string(line), graphics.textWidth(line, layout.font)});
        // Drops the spaces at the break, so that the next line does not start with them.
        text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
    } while (!text.empty());
}

void shorten(Graphics& graphics, TextLayout& layout, TextLine& line, float width) {
    const Font font = layout.font;
    layout.shortened = true;
    // May be negative in a narrow box; a line that is not empty then still keeps one character
    // before the ellipsis.
    const float room = width - graphics.textWidth(ellipsis, font);
    line.text = std::string(fittingStart(graphics, line.text, font, room)).append(ellipsis);
    line.width = graphics.textWidth(line.text, font);
}

}  // namespace

float TextLayout::width() const {
    float widest = 0;
    for (const TextLine& line : lines) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

TextLayout layOutText(Graphics& graphics, std::string_view text, Font font, float wrapWidth) {
    std::string valid = validUtf8(cutAtCharacter(text, longestText));
    // Compares as unsigned, because the bytes of multi-byte characters could otherwise count as
    // negative and be replaced.
    std::replace_if(
        valid.begin(), valid.end(), [](unsigned char c) { return c < ' ' && c != '\n'; }, ' ');

    TextLayout layout{font};
    // Including the end itself gives an empty text one line, and "a" with a line feed after it
    // two.
    for (std::size_t start = 0; start <= valid.size();) {
        const std::size_t end = std::min(valid.find('\n', start), valid.size());
        addParagraph(graphics, layout, std::string_view(valid).substr(start, end - start), wrapWidth);
        start = end + 1;
    }
    return layout;
}

TextLayout fitText(Graphics& graphics, std::string_view text, Font font, float wrapWidth, Size limit) {
    const auto tooWide = [&](float width) { return limit.width > 0 && width > limit.width; };
    const auto tooHigh = [&](const TextLayout& layout) { return limit.height > 0 && layout.height() > limit.height; };

    TextLayout layout = layOutText(graphics, text, font, wrapWidth);
    while (font.size > smallestType && (tooWide(layout.width()) || tooHigh(layout))) {
        font.size -= 0.5F;
        layout = layOutText(graphics, text, font, wrapWidth);
    }
    if (tooHigh(layout) && layout.lines.size() > 1) {
        layout.lines.resize(std::max<std::size_t>(1, static_cast<std::size_t>(limit.height / font.lineHeight())));
        // The last line kept gets the ellipsis even if it fits, to show that more text followed.
        shorten(graphics, layout, layout.lines.back(), wrapWidth > 0 ? wrapWidth : layout.width());
    }
    // Catches lines still too wide in the smallest type, such as those of a text that does not
    // wrap.
    for (TextLine& line : layout.lines) {
        if (tooWide(line.width)) shorten(graphics, layout, line, limit.width);
    }
    return layout;
}

}  // namespace quibbix
