/*
 * Shows a text as lines that are laid out when the text is set. Drawing only scales and places
 * them, without measuring again.
 */
#include "platform/display/text.h"

#include "platform/display/stage.h"
#include "platform/text/strings.h"

namespace quibbix {

Text::Text(Stage& stage, std::string text, Point position, const TextStyle& style)
    : Node(stage, {position.x, position.y}), text_(std::move(text)), style_(style) {
    setAnchor(style.anchor);
    layOut();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Text::layOut() {
    layout_ = fitText(stage().graphics(), text_, {style_.size, style_.weight}, style_.wrap,
                      {style_.maxWidth, style_.maxHeight});
    setSize({style_.wrap > 0 ? style_.wrap : layout_.width(), layout_.height()});
    // A new text may have the same size as the old one, and then `setSize` asks for no frame.
    invalidate();
}

void Text::draw(Graphics& graphics, const Placement& placement) const {
    const float shareOfSlack = static_cast<float>(style_.align) / 2;
    const Font font{layout_.font.size * placement.scale, layout_.font.weight};
    float y = 0;
    for (const TextLine& line : layout_.lines) {
        const Point topLeft = placement.toScreen(Point{(size().width - line.width) * shareOfSlack, y});
        graphics.drawText(line.text, topLeft, font, style_.colour.faded(placement.alpha));
        y += layout_.font.lineHeight();
    }
}

std::optional<ScreenItem> Text::describe() const {
    if (text_.empty()) return std::nullopt;
    // Reports the full text, even when the lines drawn are shortened.
    return ScreenItem{.kind = ScreenItem::Kind::Text, .name = validUtf8(text_), .colour = style_.colour};
}

}  // namespace quibbix
