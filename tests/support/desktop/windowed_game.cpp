/*
 * Plays the program in its window and holds what it shows against a twin that runs inside the
 * test. The twin supplies both the places to click and the expected picture, so a step usually
 * brings the twin forward first and then polls the desktop until the pixels agree. Steps build on
 * each other: both sides must be at the same point before the next one starts.
 */
#include "tests/support/desktop/windowed_game.h"

#include <cmath>

#include <fmt/core.h>

#include "tests/support/round_play.h"

namespace quibbix {
namespace {

constexpr int mouseFinger = 0;
constexpr const char* consoleFile = "console.txt";

}  // namespace

DataFolder::DataFolder(const PhoneSetup& setup) {
    write("Quibbix/deployment.json", Home(setup).read("deployment.json"));
}

WindowedGame::WindowedGame(const Desktop& desktop, const PhoneSetup& setup, const Launch& how)
    : desktop_(desktop),
      data_(setup),
      process_(
          desktop.launch("quibbix", data_.path(), {.asRunDoes = how.asRunDoes, .console = data_.path() / consoleFile})),
      twin_(setup) {
    const Size window = twin_.platform().device.screen;
    // The window lies centred while no window manager runs. A window 401 wide would start at (1280
    // - 401) / 2 = 439.5, rounded down to 439.
    corner_ = {std::floor((Desktop::width - window.width) / 2), std::floor((Desktop::height - window.height) / 2)};
    awaitWholeScreen();
}

std::string WindowedGame::console() const {
    return data_.read(consoleFile);
}

void WindowedGame::startPracticeRound() {
    tap("Try offline");
    tap("3x time");
    tap("PLAY");

    twin_.wait(2s);
    awaitWholeScreen();
    twin_.tap("PLAY");
    twin_.wait(3050ms);
    // The mouse has not moved since the last `tap`, so the click lands where that one did. Only
    // the Cancel label is compared afterwards, not the whole screen.
    desktop_.xdotool({"click", "1"});
    awaitLikeness("the end of the countdown", twin_.item("Cancel").shown);
}

void WindowedGame::layDie() {
    using namespace round;
    const Round& played = roundOn(twin_);
    const Cell cell = firstCellInView(twin_) + Cell{2, 2};
    const Point from = played.field().screenPosition(played.board().dice().front().place);
    const Point to = played.field().screenPosition({Grid::Board, cell});
    const Size face = Size{1, 1} * (0.8F * played.field().tileSize());

    // The twin was dealt other letters, so only the face around the letter can be the same.
    constexpr float sameFace = 0.4F;
    awaitLikeness("a die on the rack", Rect::around(from, face), sameFace);
    moveDie(twin_, 0, cell);
    twin_.wait(1s);
    // The twin has moved its die and the window has not, so both places must differ now. If they
    // were already alike, the two waits after the drag would pass without proving that anything
    // moved.
    if (likeness(Rect::around(from, face)) >= sameFace || likeness(Rect::around(to, face)) >= sameFace) {
        throw DriverError("a die cannot be told from an empty place");
    }

    moveMouse(from);
    desktop_.xdotool({"mousedown", "1"});
    moveMouse((from + to) / 2);
    moveMouse(to);
    desktop_.xdotool({"mouseup", "1"});
    awaitLikeness("the gap on the rack", Rect::around(from, face));
    awaitLikeness("the die on the board", Rect::around(to, face), sameFace);
}

// `press` leaves the button down on both sides, and the twin's clock then runs through the hold
// before `release` lifts it.
void WindowedGame::leaveRound() {
    press("Cancel");
    twin_.wait(2050ms);
    awaitLikeness("the hold to count down", Rect::around(pressed_, {20, 20}));
    release();
    tap("Ok");
    tap("Continue");
    awaitWholeScreen();
}

void WindowedGame::tap(std::string_view name) {
    press(name);
    release();
}

void WindowedGame::awaitWholeScreen() {
    twin_.settle();
    awaitLikeness("the scene " + twin_.scene(), twin_.app().layout.screen);
}

// One factor, taken from the widths, serves both axes. With a screen 540 wide and a layout 360
// wide it is 1.5, so 100 becomes 150.
Point WindowedGame::toWindow(Point content) const {
    return content * (twin_.platform().device.screen.width / twin_.app().layout.width);
}

// Colours must be equal to count, so 40 equal pixels of 100 give 0.4. The box must cover at least
// one pixel, or there is nothing to divide by. The float counts stay exact below 2^24, and the
// whole desktop has 1,310,720 pixels, so a full match gives exactly 1.
float WindowedGame::likeness(const Rect& box) {
    const Offscreen& expected = twin_.draw();
    const Point first = toWindow(box.point(anchor::topLeft));
    const Point end = toWindow(box.point(anchor::bottomRight));
    float same = 0;
    float all = 0;
    for (int y = first.y; y < static_cast<int>(end.y); ++y) {
        for (int x = first.x; x < static_cast<int>(end.x); ++x) {
            if (desktop_.pixelAt(corner_.x + x, corner_.y + y) == expected.pixelAt(x, y)) ++same;
            ++all;
        }
    }
    return same / all;
}

void WindowedGame::awaitLikeness(std::string_view what, const Rect& box, float least) {
    await(std::string(what), [&] {
        // Checked at each poll, so a game that has ended fails the step at once, with its status,
        // instead of using up the whole wait.
        if (const auto status = process_.status()) throw DriverError(fmt::format("the game ended with {}", *status));
        return likeness(box) >= least;
    });
}

void WindowedGame::moveMouse(Point to) const {
    const Point pixel = corner_ + toWindow(to);
    desktop_.xdotool({"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y)});
}

void WindowedGame::press(std::string_view name) {
    const Rect label = twin_.item(name).shown;
    awaitLikeness(name, label);
    pressed_ = label.centre();
    // The twin goes down first, because the loop below compares the window with the label as it
    // looks when pressed.
    twin_.touch(TouchPhase::Began, mouseFinger, pressed_);

    // A scene may look ready a frame before it takes touches. Letting go elsewhere undoes a press that was only slow.
    await(fmt::format("{} to go down", name), [&] {
        moveMouse(pressed_);
        desktop_.xdotool({"mousedown", "1"});
        if (comesTrue([&] { return likeness(label) == 1; }, 2s)) return true;
        moveMouse({});
        desktop_.xdotool({"mouseup", "1"});
        return false;
    });
}

void WindowedGame::release() {
    desktop_.xdotool({"mouseup", "1"});
    twin_.touch(TouchPhase::Ended, mouseFinger, pressed_);
    twin_.settle();
}

}  // namespace quibbix
