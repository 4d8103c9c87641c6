/*
 * Shows an on/off state as a knob at one end of a rounded track. A tap flips the state first; the
 * track's colour and the knob's place are then derived from it.
 */
#include "platform/widgets/switch.h"

namespace quibbix {
namespace {

constexpr float trackRadius = 13;

}  // namespace

// knobPosition() reads on_ and track_, so both must stay declared before knob_.
Switch::Switch(Stage& stage, Point centre, bool on, std::function<void(bool)> onChange)
    : Node(stage, {centre.x, centre.y, standardSize.width, standardSize.height}),
      on_(on),
      track_(add<Rectangle>(localBox().inset(2, standardSize.height / 2 - trackRadius), trackColour(), trackRadius)),
      knob_(add<Circle>(knobPosition(), trackRadius - 2, colour::white)) {
    setAnchor(anchor::centre);
    onTap([this, onChange = std::move(onChange)] {
        on_ = !on_;
        track_.setColour(trackColour());
        knob_.transition({.time = 120ms, .position = knobPosition()});
        if (onChange) onChange(on_);
    });
}

Point Switch::knobPosition() const {
    const Rect track = track_.box();
    // On a track from 2 to 48 the knob's centre is at 15 when off and at 35 when on.
    return {on_ ? track.right() - trackRadius : track.x + trackRadius, track.centre().y};
}

Colour Switch::trackColour() const {
    return Colour::hex(on_ ? 0x34A85C : 0x8A9A9C);
}

std::optional<ScreenItem> Switch::describe() const {
    return ScreenItem{.kind = ScreenItem::Kind::Switch, .on = on_};
}

}  // namespace quibbix
