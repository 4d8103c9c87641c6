#include <fmt/core.h>
#include <gtest/gtest.h>

#include "tests/support/desktop/windowed_game.h"

namespace quibbix {
namespace {

using namespace std::chrono_literals;

// The players' windows are placed by the very script that ./run calls.
const std::filesystem::path placeWindows = std::filesystem::path(SOURCE_TREE) / "tools" / "place-windows";

std::string describe(const Rect& box) {
    return fmt::format("{}x{} at {},{}", box.width, box.height, box.x, box.y);
}

// The first phone is wider than the second and shrinks to fit the desktop, so only the windows' real widths, frames
// and all, keep them apart.
void expectSideBySide(const Desktop& desktop) {
    const DataFolder wide({.device = R"("screen":[720,960])"});
    const DataFolder narrow;
    Process first = desktop.launch("quibbix", wide.path());
    Process second = desktop.launch("quibbix", narrow.path());

    EXPECT_EQ(desktop.start({placeWindows, std::to_string(first.id()), std::to_string(second.id())}).awaitStatus(), 0);

    const Rect screen{0, 0, Desktop::width, Desktop::height};
    Rect left;
    Rect right;
    // A window manager moves a window a moment after it was asked to.
    const bool apart = comesTrue(
        [&] {
            left = desktop.frameOf(first.id());
            right = desktop.frameOf(second.id());
            return left.right() <= right.x && screen.intersection(left) == left && screen.intersection(right) == right;
        },
        3s);
    EXPECT_TRUE(apart) << "the first window is " << describe(left) << ", the second " << describe(right);
}

TEST(SideBySide, PlacesBareWindows) {
    const Desktop desktop;
    expectSideBySide(desktop);
}

TEST(SideBySide, PlacesFramedWindowsUnderAWindowManager) {
    Desktop desktop;
    desktop.manageWindows();
    expectSideBySide(desktop);
}

}  // namespace
}  // namespace quibbix
