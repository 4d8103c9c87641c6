#include <gmock/gmock.h>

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
    EXPECT_EQ(game.process().awaitStatus(), 0) << game.console();
    // This display has no direct rendering, so OpenGL would only draw on the processor.
    const std::string console = game.console();
    EXPECT_EQ(console.find("renderer: "), console.rfind("renderer: ")) << console;
    EXPECT_THAT(console, testing::HasSubstr("renderer: software (OpenGL here would draw on the processor)"));
}

}  // namespace
}  // namespace quibbix
