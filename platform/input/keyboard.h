#pragma once

#include <string_view>

#include "platform/core/lifetime.h"
#include "platform/core/listeners.h"
#include "platform/input/events.h"

namespace quibbix {

/// What a text field is to the keyboard.
class TextInput {
public:
    virtual ~TextInput() = default;

    virtual void type(std::string_view text) = 0;
    /// A key going down, or repeating. Never the back key.
    virtual void press(const KeyEvent& event) = 0;
    virtual void focusChanged(bool focused) = 0;
    virtual bool onShow() const = 0;
};

class Keyboard {
public:
    /// The focus ends by itself with the owner's lifetime.
    void focus(TextInput& input, const Lifetime& owner);
    void dismiss();
    /// Takes the focus from a field that the player can no longer see.
    void dismissIfHidden();
    TextInput* focused() const { return owner_.expired() ? nullptr : input_; }

    /// Listeners hear a key before the scenes do, the newest first; answering true keeps it from the rest.
    Subscription onKey(std::function<bool(const KeyEvent&)> listener) { return listeners_.add(std::move(listener)); }

    /// True when the focused field or a listener took the key.
    bool dispatch(const KeyEvent& event) const;

private:
    TextInput* input_ = nullptr;
    std::weak_ptr<const void> owner_;
    Listeners<bool(const KeyEvent&)> listeners_;
};

}  // namespace quibbix
