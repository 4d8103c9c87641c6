#pragma once

#include <cstddef>
#include <string_view>

#include "app/ui/layout.h"
#include "platform/widgets/button.h"

namespace quibbix {

/// The border of the art that stretches: buttons, rows, headers, bars and bubbles.
inline constexpr Slice artSlice = Slice::all(12);

ButtonStyle buttonStyle(float fontSize = 14);
/// The pressed look at rest, for the chosen one of several.
ButtonStyle chosenButtonStyle(float fontSize = 14);

Button& addButton(Node& parent, const Rect& box, std::string label, Action action);
/// Without a `pressedImage` it looks the same while pressed.
Button& addImageButton(Node& parent, const Rect& box, std::string_view image, Action action,
                       std::string_view pressedImage = {});

/// The glowing divider, its centre at that height.
Image& addUnderline(Node& parent, float y);

inline constexpr float rimOverhang = 3.5F;

/// Rounds off a square box with a rim around it.
void addRim(Node& box, Colour colour);

enum class RowPosition { First, Middle, Last, Alone };

RowPosition rowPosition(std::size_t index, std::size_t count);

/// The background of a row of a grouped list, over the whole of `row`.
Image& addRowBackground(Node& row, RowPosition position, bool enabled = true);

/// A row of a chooser: a flag, a name and, on the chosen one, a dot.
void drawChoiceRow(Node& row, float margin, RowPosition position, std::string_view flag, std::string name,
                   float fontSize, bool chosen);

}  // namespace quibbix
