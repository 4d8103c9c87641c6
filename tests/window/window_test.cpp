#include <gtest/gtest.h>

#include "tests/support/desktop/windowed_game.h"

namespace quibbix {
namespace {

// A sanitizer's report, a leak's too, ends the game with another status.
TEST(Window, PlaysAPracticeRoundWithTheMouseAndExitsCleanly) {
    const Desktop desktop;
    WindowedGame game(desktop);

    game.startPracticeRound();
    game.layDie();
    game.leaveRound();

    desktop.xdotool({"key", "Escape"});
    EXPECT_EQ(game.process().awaitStatus(), 0);
}

}  // namespace
}  // namespace quibbix
