#pragma once

#include <string>

#include "platform/display/node.h"
#include "platform/display/text_layout.h"

namespace quibbix {

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size = 16;
    Weight weight = Weight::Regular;
    Colour colour = colour::white;
    Point anchor = anchor::centre;
    float wrap = 0;             ///< Lines break at this width, which is then the width of the box.
    Align align = Align::Left;  ///< Of the lines within the box.
    float maxWidth = 0;         ///< The type shrinks to stay within these two.
    float maxHeight = 0;
};

/// Its box follows its text, about its anchor.
class Text : public Node {
public:
    Text(Stage& stage, std::string text, Point position, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    /// True when not all of it fits, even in the smallest type.
    bool isShortened() const { return layout_.shortened; }
    void setText(std::string text);
    void setColour(Colour colour) { change(style_.colour, colour); }

    void draw(Graphics& graphics, const Placement& placement) const override;
    std::optional<ScreenItem> describe() const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
};

}  // namespace quibbix
