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

TEST(Window, DrawsWithTheRendererThatThePlayerAsksFor) {
    const Desktop desktop;
    const DataFolder data;
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    const Process game = desktop.launch("quibbix", data.path(), {.console = data.path() / "console.txt"});
    unsetenv("SDL_RENDER_DRIVER");
    await("the game's renderer", [&data] { return data.read("console.txt").find("renderer: ") != std::string::npos; });
    EXPECT_THAT(data.read("console.txt"), testing::HasSubstr("renderer: opengl (SDL_RENDER_DRIVER asks for opengl)"));
}

}  // namespace
}  // namespace quibbix
