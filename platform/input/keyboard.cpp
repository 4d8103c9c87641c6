/*
 * Gives the keys to one text field at a time and tells it when the focus comes and goes. Once the
 * owner's lifetime ends there is no focused field, and the field hears nothing of it.
 */
#include "platform/input/keyboard.h"

namespace quibbix {

void Keyboard::focus(TextInput& input, const Lifetime& owner) {
    if (focused() == &input) return;
    dismiss();
    input_ = &input;
    owner_ = owner.watch();
    input.focusChanged(true);
}

void Keyboard::dismiss() {
    TextInput* const input = focused();
    // Reset before the call, so that `focused` already gives null inside `focusChanged`.
    owner_.reset();
    if (input) input->focusChanged(false);
}

void Keyboard::dismissIfHidden() {
    if (const TextInput* const input = focused(); input && !input->onShow()) dismiss();
}

bool Keyboard::dispatch(const KeyEvent& event) const {
    if (TextInput* const input = focused(); input && event.key != Key::Back) {
        // A release is taken but not passed on, so listeners do not hear it either.
        if (event.down) input->press(event);
        return true;
    }
    return listeners_.offer(event);
}

}  // namespace quibbix
