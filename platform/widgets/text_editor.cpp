/*
 * Holds the text as 32-bit characters and lets stb_textedit keep the caret, the selection and the
 * undo over it. Text from outside is filtered and cut to the limit, then stb changes the
 * characters through macros that call back into Buffer. Each change ends in replace(), which
 * breaks the rows anew. The caret, the selection boxes and stb's own hit tests are all measured
 * from those rows, so they agree with each other.
 */
#include "platform/widgets/text_editor.h"

#include <algorithm>
#include <cmath>

#include <utf8.h>

#include "platform/text/strings.h"

// Must come before the first include, because stb's undo record stores characters of this type.
// That include only declares stb's types, which Buffer needs; the second one brings the code,
// which needs Buffer complete.
#define STB_TEXTEDIT_CHARTYPE char32_t
#include <stb/stb_textedit.h>

namespace quibbix {
namespace {

// Room for any message of ours, and a stop to pasting a book.
constexpr std::size_t mostCharacters = 900;

std::string toUtf8(std::u32string_view characters) {
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

// Goes through validUtf8() first, since utf8to32 throws on malformed input. Tabs must become
// blanks before the filter, which drops control characters. Without keepLineBreaks, a break
// vanishes and leaves no blank: "a\nb" becomes "ab".
std::u32string typeable(std::string_view text, bool keepLineBreaks) {
    const std::string valid = validUtf8(text);
    std::u32string characters;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [=](char32_t c) { return c == U'\n' ? !keepLineBreaks : c < U' ' || c == U'\x7F'; });
    return characters;
}

}  // namespace

// The object that stb edits. After the first replace() there is at least one row, and the rows
// follow one another without a gap from 0 to the length.
struct TextEditor::Buffer {
    /// The blank or line break at which a row was broken is its last character.
    struct Row {
        int start = 0;
        int end = 0;
    };

    Graphics& graphics;
    EditorStyle style;
    std::u32string characters;
    std::vector<Row> rows;
    STB_TexteditState state{};

    int length() const { return static_cast<int>(characters.size()); }
    bool wraps() const { return style.wrapWidth > 0; }
    std::pair<int, int> selection() const { return std::minmax(state.select_start, state.select_end); }

    // A masked text has one dot for each character, so indices and widths still match what is
    // drawn. A line break is shown, and measured, as a blank.
    std::string shown(int from, int to) const {
        std::u32string part = style.masked ? std::u32string(to - from, U'•') : characters.substr(from, to - from);
        std::ranges::replace(part, U'\n', U' ');
        return toUtf8(part);
    }

    float width(int from, int to) const { return graphics.textWidth(shown(from, to), style.font); }

    // The last row that starts at or before the index. With rows 0 to 6 and 6 to 11, index 6 is in
    // row 1: a caret at a break belongs to the lower row.
    int rowOf(int index) const {
        return static_cast<int>(std::ranges::upper_bound(rows, index, {}, &Row::start) - rows.begin()) - 1;
    }

    // Breaks behind the last blank before the character that no longer fits, or right before that
    // character if the row has no blank. With room for four characters of equal width, "ab cd"
    // breaks at 3, behind the blank. Blanks themselves cause no break and may hang past the edge.
    int endOfRow(int start) const {
        if (!wraps()) return length();
        int afterBlank = start;
        for (int end = start; end < length(); ++end) {
            if (characters[end] == U'\n') return end + 1;
            if (characters[end] == U' ') {
                // The check for end > start gives a row at least one character, however narrow the
                // wrap width. Without it replace() would add empty rows forever.
                afterBlank = end + 1;
            } else if (end > start && width(start, end + 1) > style.wrapWidth) {
                return afterBlank > start ? afterBlank : end;
            }
        }
        return length();
    }

    // Both stb and setText() change the characters through here, which keeps the rows in step with
    // them. Empty text still gets one row, from 0 to 0.
    void replace(int at, int count, std::u32string_view with) {
        characters.replace(at, count, with);
        rows = {{0, endOfRow(0)}};
        while (rows.back().end < length()) {
            rows.push_back({rows.back().end, endOfRow(rows.back().end)});
        }
        // A final line break belongs to the row it ends, so the caret behind it needs an empty row
        // of its own.
        if (characters.ends_with(U'\n')) rows.push_back({length(), length()});
    }

    // stb starts at 0 and adds num_chars to get from one row to the next, so it arrives here with
    // the start of a row.
    StbTexteditRow measureRow(int start) const {
        const int end = rows[rowOf(start)].end;
        const float height = style.rowHeight();
        return {.x1 = width(start, end), .baseline_y_delta = height, .ymax = height, .num_chars = end - start};
    }
};

}  // namespace quibbix

#define STB_TEXTEDIT_STRING quibbix::TextEditor::Buffer
#define STB_TEXTEDIT_STRINGLEN(buffer) (buffer)->length()
#define STB_TEXTEDIT_GETCHAR(buffer, index) (buffer)->characters[index]
#define STB_TEXTEDIT_LAYOUTROW(row, buffer, start) (*(row) = (buffer)->measureRow(start))
// Here index counts from the row's start. Taking the difference of two widths makes the sum over a
// row equal the width of the whole, even where letters are kerned.
#define STB_TEXTEDIT_GETWIDTH(buffer, start, index) \
    ((buffer)->width(start, (start) + (index) + 1) - (buffer)->width(start, (start) + (index)))
#define STB_TEXTEDIT_DELETECHARS(buffer, at, count) (buffer)->replace(at, count, {})
// The true tells stb that the characters went in; it then records the undo and moves the caret.
#define STB_TEXTEDIT_INSERTCHARS(buffer, at, text, count) ((buffer)->replace(at, 0, {text, (text) + (count)}), true)
#define STB_TEXTEDIT_NEWLINE U'\n'
// No key types a character by itself: text comes in through insert().
#define STB_TEXTEDIT_KEYTOTEXT(key) (-1)
#define STB_TEXTEDIT_K_LEFT 1
#define STB_TEXTEDIT_K_RIGHT 2
#define STB_TEXTEDIT_K_UP 3
#define STB_TEXTEDIT_K_DOWN 4
#define STB_TEXTEDIT_K_PGUP 5
#define STB_TEXTEDIT_K_PGDOWN 6
#define STB_TEXTEDIT_K_LINESTART 7
#define STB_TEXTEDIT_K_LINEEND 8
#define STB_TEXTEDIT_K_TEXTSTART 9
#define STB_TEXTEDIT_K_TEXTEND 10
#define STB_TEXTEDIT_K_DELETE 11
#define STB_TEXTEDIT_K_BACKSPACE 12
#define STB_TEXTEDIT_K_UNDO 13
#define STB_TEXTEDIT_K_REDO 14
// A bit above all the codes before it, so it can be combined with them: 1 | 16 is Left with Shift.
#define STB_TEXTEDIT_K_SHIFT 16
#define STB_TEXTEDIT_IMPLEMENTATION
#include <stb/stb_textedit.h>

namespace quibbix {

TextEditor::TextEditor(Graphics& graphics, const EditorStyle& style)
    : buffer_(std::make_unique<Buffer>(Buffer{graphics, style})) {
    // Even an empty text must pass through here, to make the first row and set up stb's state.
    setText({});
}

TextEditor::~TextEditor() = default;

const EditorStyle& TextEditor::style() const {
    return buffer_->style;
}

std::string TextEditor::text() const {
    return toUtf8(buffer_->characters);
}

std::string TextEditor::selectedText() const {
    const auto [from, to] = buffer_->selection();
    return from == to ? std::string() : toUtf8(buffer_->characters.substr(from, to - from));
}

void TextEditor::setText(std::string_view text) {
    buffer_->replace(0, buffer_->length(), typeable(text, buffer_->wraps()).substr(0, mostCharacters));
    stb_textedit_initialize_state(&buffer_->state, !buffer_->wraps());
    // Has to follow the initialising, which puts the caret at 0.
    buffer_->state.cursor = buffer_->length();
}

void TextEditor::insert(std::string_view text) {
    const auto [from, to] = buffer_->selection();
    // The selection makes way, so it counts as room: 895 characters with 10 selected leave 900 -
    // 885 = 15.
    const std::size_t room = mostCharacters - (buffer_->length() - (to - from));
    const std::u32string added = typeable(text, buffer_->wraps()).substr(0, room);
    // stb deletes the selection before it pastes, so a text with nothing typeable in it must not
    // get that far.
    if (!added.empty())
        stb_textedit_paste(buffer_.get(), &buffer_->state, added.data(), static_cast<int>(added.size()));
}

void TextEditor::press(Key key, bool shift) {
    const auto send = [this](int code) { stb_textedit_key(buffer_.get(), &buffer_->state, code); };
    const auto retrace = [&](int code) {
        // stb would keep the selection, though the text under it changes.
        buffer_->state.select_start = buffer_->state.select_end = 0;
        send(code);
    };
    const int selecting = shift ? STB_TEXTEDIT_K_SHIFT : 0;
    const float line = style().rowHeight();
    // The middle of the caret's row, so that one line up or down falls well inside the
    // neighbouring row. In a wrapped text, Up from the first row leads to the start of the text
    // and Down from the last to its end.
    const Point at = caret() + Point{0, line / 2};
    // clang-format off
    switch (key) {
    case Key::Left: return send(STB_TEXTEDIT_K_LEFT | selecting);
    case Key::Right: return send(STB_TEXTEDIT_K_RIGHT | selecting);
    // stb's own keys for these four know line breaks, but not our wrapped rows.
    case Key::Up: return placeCaret({at.x, at.y - line}, shift);
    case Key::Down: return placeCaret({at.x, at.y + line}, shift);
    case Key::Home: return placeCaret({0, at.y}, shift);
    // This aims at the far edge; placeCaret() pulls it back to before the character at which the
    // row breaks.
    case Key::End: return placeCaret({extent().width, at.y}, shift);
    case Key::Backspace: return send(STB_TEXTEDIT_K_BACKSPACE);
    case Key::Delete: return send(STB_TEXTEDIT_K_DELETE);
    case Key::Undo: return retrace(STB_TEXTEDIT_K_UNDO);
    case Key::Redo: return retrace(STB_TEXTEDIT_K_REDO);
    case Key::Cut: stb_textedit_cut(buffer_.get(), &buffer_->state); return;
    // The first key drops any old selection and goes to the start; the second selects from there
    // and leaves the caret at the end.
    case Key::SelectAll: send(STB_TEXTEDIT_K_TEXTSTART); return send(STB_TEXTEDIT_K_TEXTEND | STB_TEXTEDIT_K_SHIFT);
    default: return;
    }
    // clang-format on
}

// A click drops the selection, while a drag keeps its fixed end and moves the other to the point.
void TextEditor::placeCaret(Point point, bool selecting) {
    const auto& rows = buffer_->rows;
    const float row = std::floor(point.y / style().rowHeight());
    // Behind a row's last character is already the start of the next row.
    if (row >= 0 && row + 1 < static_cast<float>(rows.size())) {
        const auto [start, end] = rows[static_cast<std::size_t>(row)];
        point.x = std::min(point.x, buffer_->width(start, end - 1));
    }
    (selecting ? stb_textedit_drag : stb_textedit_click)(buffer_.get(), &buffer_->state, point.x, point.y);
}

std::vector<std::string> TextEditor::rows() const {
    std::vector<std::string> shown;
    for (const auto [start, end] : buffer_->rows) {
        shown.push_back(buffer_->shown(start, end));
    }
    return shown;
}

// Wrapped text takes the full wrap width, even if its rows are all shorter.
Size TextEditor::extent() const {
    return {buffer_->wraps() ? style().wrapWidth : buffer_->width(0, buffer_->length()),
            static_cast<float>(buffer_->rows.size()) * style().rowHeight()};
}

Point TextEditor::caret() const {
    const int cursor = buffer_->state.cursor;
    const int row = buffer_->rowOf(cursor);
    // Blanks hang past the edge of a wrapped row; the caret waits there.
    return {std::min(buffer_->width(buffer_->rows[row].start, cursor), extent().width),
            static_cast<float>(row) * style().rowHeight()};
}

std::vector<Rect> TextEditor::selectionBoxes() const {
    const auto [from, to] = buffer_->selection();
    const float line = style().rowHeight();
    std::vector<Rect> boxes;
    // Looks up to - 1, since to may already be the start of the next row. With rows 0 to 6 and 6
    // to 11, a selection from 2 to 6 gives one box, in row 0.
    for (int row = buffer_->rowOf(from); from < to && row <= buffer_->rowOf(to - 1); ++row) {
        const auto [start, end] = buffer_->rows[row];
        const float left = buffer_->width(start, std::max(from, start));
        boxes.push_back({left, static_cast<float>(row) * line, buffer_->width(start, std::min(to, end)) - left, line});
    }
    return boxes;
}

}  // namespace quibbix
