/*
 * Tries buttons, alerts, a scrolling list and the stage's drawing with fingers and time that the
 * tests control. Widgets are added to a sandbox's screen, touches are sent by finger number, and
 * positions, texts and counters are read afterwards. The list tests share a table of 1000 rows,
 * each 40 high, seen through a box from y 100 to 300. Its position is 0 at the top and goes below
 * zero further down.
 */
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "platform/widgets/spinner.h"
#include "platform/widgets/switch.h"
#include "platform/widgets/table_view.h"
#include "tests/platform/sandbox.h"

namespace quibbix {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

TEST(Button, ActsOnlyWhenItsOwnFingerLiftsOnItAndMayRemoveItself) {
    Sandbox box;
    int releases = 0;
    int cancels = 0;
    // Declared ahead of the button because the callback needs a pointer that add() has yet to
    // return.
    Button* button = nullptr;
    button = &box.screen().add<Button>(Rect{10, 10, 100, 30}, ButtonStyle{"images/b0.png", "images/b1.png"}, "Go", [&] {
        // Removal comes before the count, so the callback must stay usable after its button is
        // gone.
        button->remove();
        ++releases;
    });
    button->onCancel([&] { ++cancels; });

    // Two cancels are due: one for this drag that ends off the button, and one for the alert that
    // opens under a resting finger. Neither lifting that finger nor tapping beneath the alert may
    // release the button.
    box.drag({50, 20}, {50, 200});
    box.touch(Began, 1, {50, 20});
    box.platform().alerts.show({"Title", "Message", {"Ok"}});
    box.touch(Ended, 1, {50, 20});
    box.tap(Point{50, 20});
    box.tap("Ok");
    EXPECT_EQ(cancels, 2);

    box.touch(Began, 2, {50, 20});
    // Finger 2 still holds the button, so a whole tap on it neither counts as a release nor takes
    // away the pressed image.
    box.tap("Go");
    EXPECT_TRUE(box.sees("images/b1.png"));
    EXPECT_EQ(releases, 0);
    box.touch(Ended, 2, {50, 20});
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(box.sees("Go"));
}

TEST(Alerts, StackAndTellHowTheyClosed) {
    Sandbox box;
    std::vector<std::optional<std::size_t>> closed;
    const auto note = [&](std::optional<std::size_t> button) { closed.push_back(button); };
    // A message far too long for the screen must still leave all four buttons within reach, as the
    // check on "D" shows.
    box.platform().alerts.show({"First", std::string(5000, 'w'), {"A", "B", "C", "D"}, note});
    box.platform().alerts.show({"Second", "", {"Ok"}, note});
    EXPECT_EQ(box.alert()->title, "Second");
    // Back closes the top alert alone and counts as no button, hence nullopt first. "C" then
    // reports 2, its place counted from 0.
    box.back();
    EXPECT_FALSE(box.platform().exitRequested());
    EXPECT_LT(box.item("D").box.bottom(), 570);
    box.tap("C");
    EXPECT_THAT(closed, ElementsAre(std::nullopt, 2));
    EXPECT_EQ(box.alert(), nullptr);
}

struct List : testing::Test {
    List() {
        table.setRows(1000, 40);
        table.onRowTap([this](std::size_t index) { tapped.push_back(index); });
    }

    Sandbox box;
    std::vector<std::size_t> tapped;
    TableView& table = box.screen().add<TableView>(Rect{0, 100, 320, 200}, [](Node& row, std::size_t index) {
        // Positions are within the row: y 20 is the middle of its height of 40, with the switch
        // far to the right of the text.
        row.add<Text>("row " + std::to_string(index), Point{100, 20});
        row.add<Switch>(Point{280, 20}, false);
    });
};

TEST_F(List, HoldsOnlyTheRowsInViewAndTellsTapsFromDrags) {
    // The drag scrolls by 180 and the wheel brings it to 200, where row 5 (200 / 40) is the first
    // of the five that fit. A sixth row is allowed for positions between rows.
    box.drag({50, 290}, {50, 110});
    box.platform().wheel({{50, 200}, -0.5F});
    EXPECT_THAT(box.texts(), ElementsAre("row 5", "row 6", "row 7", "row 8", "row 9"));
    EXPECT_LE(table.content().children().size(), 6U);

    // A move of 4.9 along both axes is still a tap, while 5 along one axis is a drag. The tap hits
    // row 6: (160 - 100 + 200) / 40 = 6.5. The tap at y 90 lies above the list.
    box.drag({50, 160}, {54.9F, 164.9F});
    box.drag({50, 160}, {55, 160});
    box.tap(Point{50, 90});
    EXPECT_THAT(tapped, ElementsAre(6));

    // With two rows the list goes back to its top, and y 250 lies below the last row, so nothing
    // is tapped.
    table.setRows(2, 40);
    box.tap(Point{50, 250});
    EXPECT_THAT(box.texts(), ElementsAre("row 0", "row 1"));
    EXPECT_EQ(tapped.size(), 1U);
}

TEST_F(List, AControlInARowKeepsATapButLosesADrag) {
    const auto switchesOn = [this] { return std::ranges::count(box.items(), true, &ScreenItem::on); };
    // Begins on the switch of row 2, but becomes a scroll of 10 and leaves the switch off. The tap
    // that follows finds the same switch 10 higher, and the row hears nothing of it.
    box.drag({280, 200}, {280, 190});
    EXPECT_EQ(table.contentPosition(), -10);
    EXPECT_EQ(switchesOn(), 0);
    box.tap(Point{280, 190});
    EXPECT_EQ(switchesOn(), 1);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(List, AFingerWhoseControlIsReloadedAwayStillScrollsAndLetsGo) {
    box.touch(Began, 1, {280, 200});
    // Replaces the rows, and with them the switch under the finger. The touch must live on as a
    // scroll: 100 down from the top moves the list 50, since beyond an end it follows at half the
    // distance.
    table.reload();
    box.touch(Moved, 1, {280, 300});
    EXPECT_EQ(table.contentPosition(), 50);
    box.touch(Ended, 1, {280, 300});

    // This one stops the list on its way back.
    box.touch(Began, 2, {280, 210});
    table.reload();
    box.touch(Ended, 2, {280, 210});
    // Long enough for the list to get back to 0, which it does only if the second finger has let
    // go.
    box.wait(400ms);
    EXPECT_EQ(table.contentPosition(), 0);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(List, ThatShrinksUnderAFingerStaysInViewAndIsDraggedOnFromThere) {
    table.scrollTo(-8000);
    box.touch(Began, 1, {50, 200});
    box.touch(Moved, 1, {50, 180});
    // The drag stood at -8020. Ten rows are 400 high in a view of 200, so the lowest position is
    // now -200, and the next move of 30 counts from there to give -170.
    table.setRows(10, 40);
    EXPECT_EQ(table.contentPosition(), -200);
    box.touch(Moved, 1, {50, 210});
    EXPECT_EQ(table.contentPosition(), -170);
}

TEST_F(List, DoesNotTakeOverATouchThatTheControlsCancellingEnded) {
    auto& button = table.content().add<Button>(Rect{0, 0, 100, 40}, ButtonStyle{}, "Go", Action{});
    // When the list claims the drag, the button is cancelled and opens an alert, which ends the
    // very touch being claimed. The list must then let it be, and stay at 0 although the finger
    // moved 100.
    button.onCancel([this] { box.platform().alerts.show({"Title", "Message", {"Ok"}}); });
    box.touch(Began, 1, {50, 120});
    box.touch(Moved, 1, {50, 220});
    box.system(SystemEvent::Suspend);
    EXPECT_EQ(table.contentPosition(), 0);
}

TEST_F(List, CoastsWhenThrownBouncesFromAnEndAndThenRests) {
    box.touch(Began, 1, {50, 110});
    box.touch(Moved, 1, {50, 230});
    EXPECT_EQ(table.contentPosition(), 60);
    box.touch(Ended, 1, {50, 230});
    box.wait(400ms);
    EXPECT_EQ(table.contentPosition(), 0);

    box.touch(Began, 1, {50, 290});
    for (int step = 1; step <= 5; ++step) {
        // Time must pass between the moves for the finger to have a speed. They cover 150, so a
        // position below -300 means that at least as much again came from coasting.
        box.wait(16ms);
        box.touch(Moved, 1, {50, 290 - 30.F * static_cast<float>(step)});
    }
    box.touch(Ended, 1, {50, 140});
    box.wait(200ms);
    EXPECT_LT(table.contentPosition(), -300);

    box.tap(Point{50, 200});
    EXPECT_TRUE(tapped.empty()) << "a touch that stops the list opens no row";
    EXPECT_FALSE(box.platform().timers.wantsFrames());
}

TEST(Stage, AsksForFramesOnlyWhileSomethingMoves) {
    Sandbox box;
    const Platform& platform = box.platform();
    auto& spinner = box.screen().add<Spinner>("images/spinner.png", Rect{0, 0, 80, 80}, 10.F, 20ms);
    auto& text = box.screen().add<Text>("Moving", Point{});
    int arrivals = 0;
    // The second transition replaces this one, whose completion must not be called. The different
    // amounts tell them apart: 1 means that only the second arrived.
    text.transition({.time = 100ms, .position = Point{9, 9}, .onComplete = [&] { arrivals += 10; }});
    text.transition({.time = 200ms, .position = Point{100, 50}, .alpha = 0.5F, .onComplete = [&] { ++arrivals; }});
    spinner.start();
    box.wait(1s);
    EXPECT_EQ(text.position(), (Point{100, 50}));
    EXPECT_EQ(arrivals, 1);
    box.draw();
    box.wait(50ms);
    EXPECT_TRUE(platform.stage.needsDrawing());

    spinner.stop();
    box.draw();
    // Setting the text it already has must not ask for a drawing. With the spinner stopped,
    // nothing may be waiting on the timers either.
    text.setText("Moving");
    box.wait(1s);
    EXPECT_FALSE(platform.stage.needsDrawing());
    EXPECT_FALSE(platform.timers.wantsFrames());
    EXPECT_EQ(platform.timers.nextDue(), std::nullopt);
}

}  // namespace
}  // namespace quibbix
