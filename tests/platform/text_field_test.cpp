/*
 * Types, presses keys and touches on a bare phone, and checks what text fields hold, show and
 * report. The fixture is both the installation and the phone, so tests call its helpers directly.
 * A field is added, listened to and tapped for focus, and typing then goes to it. What the field
 * holds and what the screen shows are compared separately, since passwords and scrolled lines make
 * them differ.
 */
#include "platform/widgets/text_field.h"

#include <gmock/gmock.h>

#include "platform/text/strings.h"
#include "tests/platform/bare_phone.h"

namespace quibbix {
namespace {

using testing::ElementsAre;
using enum FieldEvent;

struct Fields : testing::Test, Installation, BarePhone {
    // Installation is the earlier base and so is ready before the phone that is built on it. The
    // cast picks that base, as *this is a BarePhone too.
    Fields() : BarePhone(static_cast<Installation&>(*this)) {}

    std::vector<FieldEvent> events;

    TextField& focused(FieldKind kind = FieldKind::Plain, const Rect& box = {20, 20, 120, 50}) {
        auto& field = screen().add<TextField>(box, "Name", kind);
        // Attached before the tap, so that Began is recorded.
        field.onEvent([this](FieldEvent event) { events.push_back(event); });
        tap(box.centre());
        return field;
    }

    void press(std::initializer_list<Key> keys, bool shift = false) {
        for (const Key key : keys) {
            platform.key({key, true, shift});
            platform.key({key, false, shift});
        }
    }
};

TEST_F(Fields, EditsWholeCharactersAndReportsOnlyRealChanges) {
    TextField& field = focused();
    press({Key::Backspace});
    platform.type("på€\xFF");
    press({Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Enter});
    EXPECT_THAT(texts(), ElementsAre("å\uFFFD"));
    // Two undos bring back the p and then the €, and the redo takes the € away again; each reports
    // Edited.
    press({Key::Undo, Key::Undo, Key::Redo});
    EXPECT_EQ(field.text(), "på\uFFFD");
    // Text set by the program reports no edit and cannot be undone, so the undo after it changes
    // nothing.
    field.setText("new");
    press({Key::Undo});
    platform.stage.keyboard().dismiss();
    EXPECT_EQ(field.text(), "new");
    EXPECT_THAT(events, ElementsAre(Began, Edited, Edited, Edited, Submitted, Edited, Edited, Edited, Ended));
}

TEST_F(Fields, CutsAndPastesOnOneLine) {
    TextField& field = focused();
    platform.type("word");
    // Shift selects "rd", which Cut takes. Copy then has nothing selected and must leave the
    // clipboard alone, so pasting at the start gives "rdwo".
    press({Key::Left, Key::Left}, true);
    press({Key::Cut, Key::Copy, Key::Home, Key::Paste});
    EXPECT_EQ(field.text(), "rdwo");
    platform.shell.setClipboard("a\r\nb\n");
    press({Key::SelectAll, Key::Paste});
    EXPECT_EQ(field.text(), "ab");
    // The undo leaves nothing selected, so this Copy must not replace the clipboard either.
    press({Key::SelectAll, Key::Undo, Key::Copy});
    EXPECT_EQ(platform.shell.clipboard(), "a\r\nb\n");
}

TEST_F(Fields, APasswordIsNeitherShownNorCopied) {
    TextField& field = focused(FieldKind::Secure);
    platform.type("påske");
    press({Key::SelectAll, Key::Copy, Key::Cut});
    // One bullet for each character, not each byte: å takes two bytes in UTF-8. Cut leaves the
    // text whole as well as the clipboard untouched.
    EXPECT_THAT(texts(), ElementsAre("•••••"));
    EXPECT_EQ(field.text(), "påske");
    EXPECT_EQ(platform.shell.clipboard(), "");
}

TEST_F(Fields, ALongLineScrollsAndADragSelectsWhatIsUnderIt) {
    TextField& field = focused();
    platform.type("0000000000000000001111");
    const ScreenItem line = platform.stage.items().back();
    // The line begins left of the field while its end is in view, because the caret stands there.
    EXPECT_LT(line.box.x, field.box().x);
    EXPECT_LE(line.box.right(), line.shown.right());

    const float digit = platform.stage.graphics().textWidth("1", {15});
    // Runs from after the first of the four ones to before the last, so the two between are
    // selected and "x" replaces them. The finger ends at y 200, below the field, and still selects
    // by its x.
    platform.touch(TouchPhase::Began, 1, {line.box.right() - 3 * digit, 25});
    platform.touch(TouchPhase::Moved, 1, {line.box.right() - digit, 200});
    platform.touch(TouchPhase::Ended, 1, {line.box.right() - digit, 200});
    platform.type("x");
    EXPECT_EQ(field.text(), "0000000000000000001x1");
}

TEST_F(Fields, SeveralLinesWrapAndFollowTheCaret) {
    TextField& field = focused(FieldKind::MultiLine);
    platform.type("together together\nwe win");
    // The text wraps into three lines, of which two fit, and the caret at the end brings the last
    // two into view. The line break shows as a space after "together".
    EXPECT_THAT(texts(), ElementsAre("together ", "we win"));
    // Moves the view up to the first two lines. End stops before the space at which the line
    // wraps, so "!" comes straight after the word. Enter submits even here and adds no line break.
    press({Key::Up, Key::Up, Key::End});
    platform.type("!");
    press({Key::Down, Key::Home, Key::Enter});
    platform.type("?");
    EXPECT_THAT(texts(), ElementsAre("together! ", "?together "));
    EXPECT_EQ(field.text(), "together! ?together\nwe win");
    EXPECT_EQ(std::ranges::count(events, Submitted), 1);
}

TEST_F(Fields, SurvivesAnyOrderOfKeys) {
    // A fixed seed, so that a failure comes back with the same keys.
    Random random(1);
    const std::string pieces[] = {"å", " ", "\n", "some words ", std::string(60, 'w')};
    for (const FieldKind kind : {FieldKind::Plain, FieldKind::MultiLine}) {
        TextField& field = focused(kind);
        for (int step = 0; step < 1000; ++step) {
            const auto key = static_cast<Key>(random.between(0, static_cast<int>(Key::Redo)));
            // Back is not pressed but stands for typing one of the five pieces. The last piece is
            // 60 letters with no place to break, in a field 120 wide.
            if (key == Key::Back) platform.type(pieces[random.between(0, 4)]);
            if (key != Key::Back) press({key}, random.between(0, 1) == 1);
        }
        // Whatever state the keys left behind, selecting all and typing must replace everything.
        press({Key::SelectAll});
        platform.type("end");
        EXPECT_THAT(texts(), ElementsAre("end"));
        field.remove();
    }
}

TEST_F(Fields, AListenerMayChangeOrRemoveItsField) {
    TextField& field = focused();
    field.onEvent([&field](FieldEvent event) {
        // Setting the text from inside the event does not report another edit, so this cannot call
        // itself. "abcdef" is cut to "abc", and Backspace then gives "ab".
        if (event == Edited) field.setText(cutAtCharacter(field.text(), 3));
        if (event == Submitted) field.remove();
    });
    platform.type("abcdef");
    press({Key::Backspace});
    EXPECT_THAT(texts(), ElementsAre("ab"));
    press({Key::Enter});
    // With the field removed by its own listener, typing finds no taker.
    EXPECT_FALSE(platform.type("x"));
}

TEST_F(Fields, TabVisitsTheFieldsOnShowAndAHiddenOneLetsGo) {
    TextField& first = focused();
    // Tab must pass over this hidden field, the next one far off the screen and the one on the
    // background layer. It goes from first to last and round again, so "c" joins "a" in the first.
    screen().add<TextField>(Rect{20, 80, 120, 30}).setVisible(false);
    screen().add<TextField>(Rect{2000, 80, 120, 30});
    platform.stage.layer(Layer::Background).add<TextField>(Rect{20, 80, 120, 30});
    auto& last = screen().add<TextField>(Rect{20, 120, 120, 30});
    for (const char* text : {"a", "b", "c"}) {
        platform.type(text);
        press({Key::Tab});
    }
    EXPECT_EQ(first.text() + '|' + last.text(), "ac|b");

    // Hides the parent rather than the field itself; the field must still lose focus and its
    // blinking timer.
    screen().setVisible(false);
    platform.settle();
    EXPECT_FALSE(platform.type("x"));
    pass(1s);
    EXPECT_FALSE(platform.timers.nextDue()) << "a caret still blinks";
}

}  // namespace
}  // namespace quibbix
