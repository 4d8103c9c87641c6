#pragma once

#include "platform/display/shapes.h"

namespace quibbix {

/// An on/off switch. Its position is its centre.
class Switch : public Node {
public:
    static constexpr Size standardSize{50, 30};

    Switch(Stage& stage, Point centre, bool on, std::function<void(bool)> onChange = {});

    bool isOn() const { return on_; }

    std::optional<ScreenItem> describe() const override;

private:
    Point knobPosition() const;
    Colour trackColour() const;

    bool on_;
    Rectangle& track_;
    Circle& knob_;
};

}  // namespace quibbix
