#pragma once

#include <string>

#include "platform/display/image.h"
#include "platform/display/text.h"

namespace quibbix {

struct ButtonStyle {
    std::string image;  ///< None leaves only the label.
    std::string pressedImage = image;
    Slice slice;
    Font font{16, Weight::SemiBold};
    Colour labelColour = colour::white;
    Colour pressedLabelColour = colour::black.faded(0.5F);
    Align align = Align::Centre;
};

/// Acts when the finger lifts on it. A label too long for it shrinks.
class Button : public Node {
public:
    Button(Stage& stage, const Rect& box, ButtonStyle style, std::string label, Action onRelease);

    const std::string& label() const { return label_->text(); }
    void setLabel(std::string label) { label_->setText(std::move(label)); }
    void setStyle(ButtonStyle style);

    void onPress(Action action) { onPress_ = std::move(action); }
    /// A press that ends without a release: the finger lifted elsewhere, or the touch was taken away.
    void onCancel(Action action) { onCancel_ = std::move(action); }

private:
    void build(std::string label);
    void handle(const Touch& touch);
    void showPressed(bool pressed);

    ButtonStyle style_;
    Image* image_ = nullptr;
    Text* label_ = nullptr;
    std::optional<int> finger_;
    Action onRelease_;
    Action onPress_;
    Action onCancel_;
};

}  // namespace quibbix
