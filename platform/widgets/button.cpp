/*
 * A button that follows one finger from press to lift and ends the press with either the release
 * or the cancel action. build creates the image and label from the style, and runs again whenever
 * the style changes. showPressed merely swaps the picture and the colour on those nodes.
 */
#include "platform/widgets/button.h"

namespace quibbix {

Button::Button(Stage& stage, const Rect& box, ButtonStyle style, std::string label, Action onRelease)
    : Node(stage, box), style_(std::move(style)), onRelease_(std::move(onRelease)) {
    setAnchor(anchor::centre);
    setBox(box);
    build(std::move(label));
    onTouch([this](const Touch& touch) {
        handle(touch);
        return true;
    });
}

void Button::setStyle(ButtonStyle style) {
    style_ = std::move(style);
    // build takes the label by value, so the text outlives the clear() that removes the old label
    // node.
    build(label());
}

void Button::build(std::string label) {
    clear();
    image_ = style_.image.empty() ? nullptr : &add<Image>(style_.image, localBox(), style_.slice);

    // A wide left border holds a glyph, which the label keeps clear of.
    Rect room = localBox().inset(style_.align == Align::Centre ? 5 : 10, 0);
    const float glyph = style_.slice.left - style_.slice.right;
    // With borders of 40 on the left and 10 on the right, the room starts 30 further in and is 30
    // narrower.
    room.x += glyph;
    room.width -= glyph;
    // Half the enumerator's value is the horizontal fraction, 1 giving the middle, so the order of
    // Align matters here.
    const Point side{static_cast<float>(style_.align) / 2, 0.5F};
    label_ = &add<Text>(std::move(label), room.point(side),
                        TextStyle{.size = style_.font.size,
                                  .weight = style_.font.weight,
                                  .colour = style_.labelColour,
                                  .anchor = side,
                                  .align = style_.align,
                                  .maxWidth = room.width});
}

void Button::handle(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !finger_) {
        finger_ = touch.finger;
        if (onPress_) onPress_();
    }
    // An empty finger_ differs from every finger, so moves and lifts without a press are ignored
    // too.
    if (finger_ != touch.finger) return;

    // Fingers wander, so a press survives a little way past the edge.
    const bool near = screenBox().inset(-10, -10).contains(touch.point);
    showPressed(near && !touch.over());
    if (!touch.over()) return;
    finger_.reset();
    const Action& outcome = touch.phase == TouchPhase::Ended && near ? onRelease_ : onCancel_;
    if (outcome) outcome();
}

void Button::showPressed(bool pressed) {
    if (image_) image_->setPath(pressed ? style_.pressedImage : style_.image);
    label_->setColour(pressed ? style_.pressedLabelColour : style_.labelColour);
}

}  // namespace quibbix
