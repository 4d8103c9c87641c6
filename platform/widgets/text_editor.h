#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/graphics.h"
#include "platform/input/events.h"

namespace quibbix {

struct EditorStyle {
    Font font;
    float wrapWidth = 0;  ///< With none, the text is one line.
    bool masked = false;

    float rowHeight() const { return font.lineHeight() + 1; }
};

/// The inside of a text field: its characters, their rows, the caret, the selection and undo.
/// Points are from the top left of the first row.
class TextEditor {
public:
    TextEditor(Graphics& graphics, const EditorStyle& style);
    ~TextEditor();

    const EditorStyle& style() const;
    std::string text() const;
    std::string selectedText() const;

    /// Puts the caret at the end and forgets what could be undone.
    void setText(std::string_view text);
    /// In place of the selection.
    void insert(std::string_view text);
    /// The keys that move, select, delete and undo. A cut only deletes: the clipboard is the field's business.
    void press(Key key, bool shift);
    void placeCaret(Point point, bool selecting);

    /// As the player sees them.
    std::vector<std::string> rows() const;
    Size extent() const;
    /// The top of the caret.
    Point caret() const;
    std::vector<Rect> selectionBoxes() const;

    struct Buffer;

private:
    std::unique_ptr<Buffer> buffer_;
};

}  // namespace quibbix
