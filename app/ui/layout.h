#pragma once

#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/geometry.h"
#include "platform/display/colour.h"

namespace quibbix {

inline constexpr float buttonWidth_S = 70;
inline constexpr float buttonWidth_M = 100;
inline constexpr float buttonHeight_S = 20;
inline constexpr float buttonHeight_M = 30;
inline constexpr float buttonHeight_L = 30;
inline constexpr float textSize_S = 12;
inline constexpr float textSize_M = 16;
inline constexpr float textSize_L = 20;
inline constexpr float textSize_XL = 30;
inline constexpr float textFieldHeight = 40;
inline constexpr float sbHeight = 60;
inline constexpr Millis slideTime = 800ms;

inline constexpr std::string_view boxBackground = "images/background.png";
inline constexpr std::string_view roundButton = "images/roundButton.png";
inline constexpr std::string_view roundButtonClicked = "images/roundButtonClicked.png";

namespace colour {
inline constexpr Colour accent = Colour::hex(0xFF9700);
inline constexpr Colour pale = Colour::hex(0xBFE3E6);
inline constexpr Colour cream = Colour::hex(0xFBF6EA);
inline constexpr Colour night = Colour::hex(0x0C2C31);
inline constexpr Colour deepTeal = Colour::hex(0x0E5760);
}  // namespace colour

/// The measures that depend on the device. The letterbox shows the whole content area, so all of it is viewable.
struct Layout {
    explicit constexpr Layout(const Rect& content) : screen(content) {}

    Rect screen;
    float width = screen.width;
    float height = screen.height;
    Point centre = screen.centre();
    float margin = 0.01F * height;
    float buttonWidth_L = 0.7F * width;
    float textFieldWidth = 0.7F * width;
    float roundButtonSize = width / 6;

    /// A box in the middle of the width, by its top edge or by its bottom edge.
    constexpr Rect centredBelow(float top, Size size) const { return Rect::around({centre.x, top}, size, anchor::top); }
    constexpr Rect centredAbove(float bottom, Size size) const {
        return Rect::around({centre.x, bottom}, size, anchor::bottom);
    }

    constexpr Size largeButton() const { return {buttonWidth_L, buttonHeight_M}; }
    /// Where most screens have their Back button.
    constexpr Rect backButton() const { return centredAbove(height - margin, {buttonWidth_M, buttonHeight_M}); }
    /// And where those have it that leave room for the score bar.
    constexpr Rect backButtonAboveBar() const { return centredAbove(height - margin - sbHeight, backButton().size()); }
    /// A square in a corner (`anchor::bottomRight`, say), one margin in from both edges.
    constexpr Rect corner(Point which, float side) const {
        return Rect::around(screen.inset(margin, margin).point(which), {side, side}, which);
    }
};

}  // namespace quibbix
