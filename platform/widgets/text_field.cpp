/*
 * Passes touches and keys to a TextEditor and rebuilds the nodes that show its state. The
 * highlights, the rows and the caret lie on one sheet, which slides behind a window to keep the
 * caret in view. What the player types or deletes goes through edit(), which compares the text
 * before and after, refreshes the nodes and raises the event last. Focus arrives by a touch or by
 * Tab, and focusChanged() starts or ends the caret's blinking.
 */
#include "platform/widgets/text_field.h"

#include <algorithm>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"

namespace quibbix {
namespace {

constexpr float cornerRadius = 7;
constexpr float sidePadding = 9;
constexpr float topPadding = 4;
// This much is also kept free at the right of the text, so that the caret fits behind the last
// character.
constexpr float caretWidth = 1.5F;
constexpr Millis blinkTime = 530ms;
constexpr Colour paper = Colour::hex(0xFBF6EA);
constexpr Colour hairline = Colour::hex(0xE4DAC2);
constexpr Colour accent = Colour::hex(0xFF9700);
constexpr Colour ink = Colour::hex(0x14262A);
constexpr Colour faintInk = Colour::hex(0x6B7273);
constexpr Colour highlight = Colour::hex(0xA9DADF);

/// The placeholder is the field's name, not a text of its own.
class Hint : public Text {
public:
    using Text::Text;
    std::optional<ScreenItem> describe() const override { return std::nullopt; }
};

EditorStyle styleFor(Size size, FieldKind kind) {
    // The wrap width is what makes the editor break rows and keep line breaks. A field 200 wide
    // wraps at 200 - 18 - 1.5 = 180.5.
    if (kind == FieldKind::MultiLine) return {.font = {14}, .wrapWidth = size.width - 2 * sidePadding - caretWidth};
    // A field 20 high gets a font size of 12; from 25 upwards it stays at 15.
    return {.font = {std::min(15.F, size.height * 0.6F)}, .masked = kind == FieldKind::Secure};
}

/// Whole rows only, so that none is cut through.
Rect windowFor(Size size, const EditorStyle& style) {
    const float line = style.rowHeight();
    // With 92 left between the paddings and rows of 18, five rows fit and the window is 90 high. A
    // field too low for one row still gets one.
    const float rows = style.wrapWidth > 0 ? std::max(1.F, std::floor((size.height - 2 * topPadding) / line)) : 1;
    return Rect::around({size.width / 2, size.height / 2}, {size.width - 2 * sidePadding, rows * line});
}

// A hidden node hides its whole branch. A field counts if some part of it lies within the clip
// handed down, and the search does not go on inside it.
void collectFields(Node& node, const Placement& parent, std::vector<TextField*>& found) {
    if (!node.visible()) return;
    const Placement placed = node.placeIn(parent);
    if (auto* const field = dynamic_cast<TextField*>(&node)) {
        if (!placed.box.intersection(placed.clip).empty()) found.push_back(field);
        return;
    }
    for (const auto& child : node.children()) {
        collectFields(*child, placed, found);
    }
}

/// Those of its own layer only: Tab must not reach behind a dialog.
std::vector<TextField*> fieldsOnShowWith(const Node& field) {
    Node* layer = field.parent();
    // Climbs until the parent is the root. From a field in a panel in a screen under the root, it
    // goes from the panel to the screen and stops.
    while (layer && layer->parent() && layer->parent()->parent()) {
        layer = layer->parent();
    }
    std::vector<TextField*> found;
    // A field without a parent has no layer, and the list stays empty.
    if (layer) collectFields(*layer, {.clip = field.stage().content()}, found);
    return found;
}

}  // namespace

// The members are built in the order of their declaration: the window's size needs the editor's
// style, and the hint's width needs the window.
TextField::TextField(Stage& stage, const Rect& box, std::string placeholder, FieldKind kind)
    : Node(stage, box),
      placeholder_(std::move(placeholder)),
      editor_(stage.graphics(), styleFor(box.size(), kind)),
      window_(add<Container>(windowFor(box.size(), editor_.style()))),
      hint_(window_.add<Hint>(placeholder_, Point{caretWidth, editor_.style().rowHeight() / 2},
                              TextStyle{.size = editor_.style().font.size,
                                        .colour = faintInk,
                                        .anchor = anchor::left,
                                        .maxWidth = window_.size().width - caretWidth})),
      sheet_(window_.add()),
      highlights_(sheet_.add()),
      rows_(sheet_.add()),
      caret_(sheet_.add<Rectangle>(Rect{0, 0, caretWidth, editor_.style().rowHeight()}, ink)) {
    caret_.setVisible(false);
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
    if (kind != FieldKind::MultiLine) return;
    onWheel([this](const Wheel& wheel) {
        scrollTo(sheet_.position() + Point{0, wheel.steps * editor_.style().rowHeight()});
    });
}

void TextField::setText(std::string_view text) {
    editor_.setText(text);
    showText();
    showCaret();
}

void TextField::draw(Graphics& graphics, const Placement& placement) const {
    const float outline = focused_ ? 2 : 1;
    graphics.fill(placement.box, (focused_ ? accent : hairline).faded(placement.alpha), cornerRadius * placement.scale);
    // The paper is laid over a full box in the outline's colour and leaves a rim of it. The
    // smaller radius keeps that rim even round the corners.
    graphics.fill(placement.toScreen(localBox().inset(outline, outline)), paper.faded(placement.alpha),
                  (cornerRadius - outline) * placement.scale);
}

std::optional<ScreenItem> TextField::describe() const {
    return ScreenItem{.kind = ScreenItem::Kind::Field, .name = placeholder_};
}

void TextField::type(std::string_view text) {
    edit([&] { editor_.insert(text); });
}

void TextField::press(const KeyEvent& event) {
    if (event.key == Key::Enter) return raise(FieldEvent::Submitted);
    if (event.key == Key::Tab) return focusNeighbour(event.shift);
    if (event.key == Key::Paste) return type(stage().shell().clipboard());
    if (event.key == Key::Copy || event.key == Key::Cut) {
        const std::string selected = editor_.selectedText();
        // This return also ends a Cut, so a masked field keeps its selected text.
        if (editor_.style().masked || selected.empty()) return;
        stage().shell().setClipboard(selected);
    }
    // A Cut now deletes what went to the clipboard. A Copy gets here too, but the editor ignores
    // that key.
    edit([&] { editor_.press(event.key, event.shift); });
}

void TextField::focusChanged(bool focused) {
    change(focused_, focused);
    // Reads focused_, so it must come after the change.
    showCaret();
    raise(focused ? FieldEvent::Began : FieldEvent::Ended);
}

// True while the field and its ancestors are visible and a part of it lies within the stage's
// clip.
bool TextField::onShow() const {
    return std::ranges::count(fieldsOnShowWith(*this), this) > 0;
}

void TextField::follow(const Touch& touch) {
    if (touch.over()) return;
    const bool began = touch.phase == TouchPhase::Began;
    // Measured from where the finger went down, since a screen may slide the field away under it.
    if (began) touchStart_ = window_.toLocal(touch.point);
    Point point = touchStart_ + touch.travel();
    // A touch on the padding above or below picks the nearest row in the window. A drag is not
    // held back, so it can select beyond the window and scroll there.
    if (began) point.y = std::clamp(point.y, 1.F, window_.size().height - 1);
    // The sheet's position is negative once scrolled, so subtracting it gives a point in the whole
    // text.
    editor_.placeCaret(point - sheet_.position(), !began);
    if (began) stage().keyboard().focus(*this, *this);
    showCaret();
}

void TextField::edit(const Action& change) {
    const std::string before = text();
    change();
    // Keys that just move the caret leave the text equal, and so does typing the same letter over
    // itself; neither raises Edited.
    const bool edited = text() != before;
    if (edited) showText();
    showCaret();
    // Comes last, so the listener finds the new text already on show.
    if (edited) raise(FieldEvent::Edited);
}

void TextField::focusNeighbour(bool backwards) {
    std::vector<TextField*> fields = fieldsOnShowWith(*this);
    // Fields at the same height keep their order in the tree, thanks to the stable sort.
    std::ranges::stable_sort(fields, {}, [](const TextField* field) { return field->screenBox().y; });
    if (backwards) std::ranges::reverse(fields);
    const auto own = std::ranges::find(fields, this);
    if (own == fields.end()) return;
    // Past the last field it goes round to the first; a lone field gets the focus again itself.
    TextField& next = own + 1 == fields.end() ? *fields.front() : *own[1];
    stage().keyboard().focus(next, next);
}

void TextField::raise(FieldEvent event) const {
    // A copy, since a listener may replace itself.
    if (const auto listener = listener_) listener(event);
}

void TextField::showText() {
    const EditorStyle& style = editor_.style();
    hint_.setVisible(text().empty());
    rows_.clear();
    Point left{0, style.rowHeight() / 2};
    for (std::string& row : editor_.rows()) {
        rows_.add<Text>(std::move(row), left,
                        TextStyle{.size = style.font.size, .colour = ink, .anchor = anchor::left});
        left.y += style.rowHeight();
    }
}

void TextField::showCaret() {
    highlights_.clear();
    // Blinking starts over at each call, so the caret shows for a full blinkTime after a key or
    // touch.
    blink_.cancel();
    caret_.setVisible(focused_);
    // Without the focus, the text slides back to its beginning.
    if (!focused_) return scrollTo({});

    for (const Rect& box : editor_.selectionBoxes()) {
        highlights_.add<Rectangle>(box, highlight);
    }
    blink_ = stage().timers().every(blinkTime, [this] { caret_.setVisible(!caret_.visible()); });
    caret_.setPosition(editor_.caret());
    const Rect caret = caret_.box();
    const Point offset = sheet_.position();
    // Moves the sheet no further than the caret needs. In a window 100 wide, a caret from 130 to
    // 131.5 takes the offset from 0 to -31.5; a caret left of the window brings the sheet back to
    // -caret.x.
    scrollTo({std::max(std::min(offset.x, window_.size().width - caret.right()), -caret.x),
              std::max(std::min(offset.y, window_.size().height - caret.bottom()), -caret.y)});
}

// Keeps the sheet from leaving a gap at either end. Five rows of 18 in a window of 54 may slide
// from 0 to -36; text that fits stays at 0.
void TextField::scrollTo(Point offset) {
    const Size extent = editor_.extent();
    const Size room = window_.size();
    sheet_.setPosition({std::min(0.F, std::max(offset.x, room.width - caretWidth - extent.width)),
                        std::min(0.F, std::max(offset.y, room.height - extent.height))});
}

}  // namespace quibbix
