/*
 * Gives buttons, dividers, rims and list rows their common look. The style functions return plain
 * values that a caller can still alter, while the others put new nodes under the node passed in.
 * Rims and rows take their size from that node's box, so it must have its size before they are
 * drawn.
 */
#include "app/ui/controls.h"

#include <array>

#include <fmt/core.h>

#include "platform/display/shapes.h"

namespace quibbix {

ButtonStyle buttonStyle(float fontSize) {
    return {.image = "images/b0.png",
            .pressedImage = "images/b1.png",
            .slice = artSlice,
            .font = {fontSize, Weight::SemiBold}};
}

ButtonStyle chosenButtonStyle(float fontSize) {
    ButtonStyle style = buttonStyle(fontSize);
    // Both states now use the same picture and label colour, so pressing a chosen button changes
    // nothing in its look.
    style.image = style.pressedImage;
    style.labelColour = style.pressedLabelColour = colour::deepTeal;
    return style;
}

Button& addButton(Node& parent, const Rect& box, std::string label, Action action) {
    return parent.add<Button>(box, buttonStyle(), std::move(label), std::move(action));
}

Button& addImageButton(Node& parent, const Rect& box, std::string_view image, Action action,
                       std::string_view pressedImage) {
    ButtonStyle style{.image = std::string(image)};
    // Left unset when empty, which keeps one picture for both states.
    if (!pressedImage.empty()) style.pressedImage = pressedImage;
    return parent.add<Button>(box, std::move(style), "", std::move(action));
}

Image& addUnderline(Node& parent, float y) {
    auto& line = parent.add<Image>("images/underline.png", Point{parent.size().width / 2, y});
    line.setScale(0.55F);
    return line;
}

void addRim(Node& box, Colour colour) {
    // The negative inset enlarges the box, so the rim reaches `rimOverhang` beyond each edge.
    box.add<Image>("images/rim.png", box.localBox().inset(-rimOverhang, -rimOverhang), artSlice).setTint(colour);
}

RowPosition rowPosition(std::size_t index, std::size_t count) {
    // Tested first, because a single row is also at index 0. With three rows the results are
    // First, Middle and Last.
    if (count == 1) return RowPosition::Alone;
    if (index == 0) return RowPosition::First;
    return index + 1 == count ? RowPosition::Last : RowPosition::Middle;
}

Image& addRowBackground(Node& row, RowPosition position, bool enabled) {
    // Indexed by `RowPosition`, so the order must follow that enum. A disabled last row gives
    // "images/gray_down.png".
    constexpr std::array names{"up", "middle", "down", "alone"};
    const auto path = fmt::format("images/{}{}.png", enabled ? "" : "gray_", names[static_cast<std::size_t>(position)]);
    return row.add<Image>(path, row.localBox(), artSlice);
}

void drawChoiceRow(Node& row, float margin, RowPosition position, std::string_view flag, std::string name,
                   float fontSize, bool chosen) {
    constexpr float dotRadius = 5;
    const Rect room = row.localBox().inset(margin, 0);
    const float side = 0.8F * room.height;
    addRowBackground(row, position);
    row.add<Image>(flag, Rect::around(room.point(anchor::left), {side, side}, anchor::left));
    row.add<Text>(std::move(name), room.point(anchor::left) + Point{side + 2 * margin, 0},
                  TextStyle{.size = fontSize,
                            .colour = colour::black,
                            .anchor = anchor::left,
                            .maxWidth = room.width - side - 3 * margin - 2 * dotRadius});
    if (chosen) row.add<Circle>(room.point(anchor::right) - Point{dotRadius, 0}, dotRadius, colour::black);
}

}  // namespace quibbix
