#pragma once

#include <string>

#include "platform/display/node.h"
#include "platform/input/keyboard.h"
#include "platform/widgets/text_editor.h"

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

    std::string text() const { return editor_.text(); }
    /// Puts the caret at the end, and raises no event.
    void setText(std::string_view text);

    void onEvent(std::function<void(FieldEvent)> listener) { listener_ = std::move(listener); }

    void draw(Graphics& graphics, const Placement& placement) const override;
    std::optional<ScreenItem> describe() const override;

private:
    void type(std::string_view text) override;
    void press(const KeyEvent& event) override;
    void focusChanged(bool focused) override;
    bool onShow() const override;

    void follow(const Touch& touch);
    void edit(const Action& change);
    void focusNeighbour(bool backwards);
    void raise(FieldEvent event) const;
    void showText();
    void showCaret();
    void scrollTo(Point offset);

    std::string placeholder_;
    TextEditor editor_;
    Node& window_;
    Node& hint_;
    Node& sheet_;  ///< Slides behind the window.
    Node& highlights_;
    Node& rows_;
    Node& caret_;
    Point touchStart_;
    bool focused_ = false;
    Subscription blink_;
    std::function<void(FieldEvent)> listener_;
};

}  // namespace quibbix
