#pragma once

#include <memory>
#include <string>

#include "platform/display/node.h"
#include "platform/input/keyboard.h"

namespace quibbix {

enum class FieldKind { Plain, Secure, MultiLine };

enum class FieldEvent {
    Began,      ///< It got the focus.
    Edited,     ///< The player changed its text.
    Submitted,  ///< Enter was pressed. The focus stays.
    Ended,      ///< It lost the focus.
};

/// A touch gives it the keyboard's focus, and Tab passes that on to the next field on show.
class TextField : public Node, private TextInput {
public:
    TextField(Stage& stage, const Rect& box, std::string placeholder = {}, FieldKind kind = FieldKind::Plain);
    ~TextField() override;

    std::string text() const;
    /// Puts the caret at the end, and raises no event.
    void setText(std::string_view text);

    void onEvent(std::function<void(FieldEvent)> listener);

private:
    void type(std::string_view text) override;
    void press(const KeyEvent& event) override;
    void focusChanged(bool focused) override;
};

}  // namespace quibbix
