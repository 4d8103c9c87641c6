/*
 * Draws scenes off the screen and checks single pixels, the number of frames until the stage
 * rests, and which images turn up as items. The sandbox holds the platform and its home folder, so
 * broken pictures can be written there and drawn like others. Text layout is tested through the
 * same platform's graphics, with widths measured at run time instead of fixed numbers. The choice
 * of renderer is tested by name alone.
 */
#include <gmock/gmock.h>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/sdl/video.h"
#include "tests/platform/sandbox.h"

namespace quibbix {
namespace {

using testing::ElementsAre;

constexpr Colour red = Colour::hex(0xFF0000);

TEST(Drawing, IsLetterboxedClippedAndSmooth) {
    // 320 x 512 units at 2 pixels each, with 80 spare pixels on either side.
    Sandbox box({.device = R"("screen":[800,1024])"});
    box.platform().stage.setBackgroundColour(colour::white);
    box.screen().add<Container>(Rect{10, 10, 20, 20}).add<Rectangle>(Rect{-50, -50, 200, 200}, red);
    box.screen().add<Circle>(Point{100, 100}, 20.F, colour::black);
    box.screen().add<Line>(Point{200, 200}, Point{240, 240}, red, 4.F);
    box.screen().add<Image>("images/background.png", Rect{0, 300, 50, 50}).setTint(colour::black.faded(0.5F));
    const Offscreen& screen = box.draw();

    // The content covers the columns from 80 up to 719, so 79 and 720 are the nearest columns of
    // the two bars.
    EXPECT_EQ(screen.pixelAt(79, 500), colour::black);
    EXPECT_EQ(screen.pixelAt(80, 500), colour::white);
    EXPECT_EQ(screen.pixelAt(720, 500), colour::black);
    // The container ends at unit 30, which is pixel 80 + 2 * 30 = 140. The rectangle in it is far
    // larger and must be cut off there.
    EXPECT_EQ(screen.pixelAt(139, 59), red);
    EXPECT_EQ(screen.pixelAt(140, 59), colour::white);
    // The centre is at pixel (280, 200) and the radius is 40 pixels. A step of 28 both ways is
    // about 39.6 away, right on the edge, so the pixel is neither black nor white.
    EXPECT_NEAR(screen.pixelAt(280 + 28, 200 + 28).green, 200, 50) << "the circle's edge is blended";
    // The middle of the line. The point checked next is about 28 pixels off it, while the line is
    // only 8 pixels thick.
    EXPECT_LT(screen.pixelAt(520, 440).green, 5);
    EXPECT_GT(screen.pixelAt(540, 420).green, 250);
    // Unit (10, 310), inside the tinted image. Black at half strength over white leaves about 127
    // of 255.
    EXPECT_NEAR(screen.pixelAt(100, 620).red, 127, 3);
}

TEST(Drawing, ZoomedImagesSharpenOverAFewFramesAndThenRest) {
    Sandbox box;
    Node& tiles = box.screen().add();
    for (const std::string letter : {"a", "b", "c", "d", "e"}) {
        tiles.add<Image>("tilesEng/" + letter + "_red.png", Rect{0, 0, 30, 30});
    }
    // Gets the first drawing at normal size out of the way, so that the count below covers only
    // the zoom.
    box.draw();

    tiles.setScale(4);
    int frames = 0;
    // The limit of ten makes a stage that never rests fail the test instead of hanging it.
    for (; box.platform().stage.needsDrawing() && frames < 10; ++frames) {
        box.draw();
    }
    EXPECT_EQ(frames, 3);
}

TEST(Drawing, SkipsImagesThatAreMissingOrDamaged) {
    Sandbox box;
    const std::string whole = box.platform().files.readResource("images/gold.png").bytes;
    box.home().write("documents/whole.png", whole);
    // Half the file still begins like a proper PNG, so the damage shows only when the picture is
    // decoded.
    box.home().write("documents/cut.png", whole.substr(0, whole.size() / 2));
    box.home().write("documents/page.png", "<html>Error 502</html>");
    for (const char* name : {"whole.png", "cut.png", "page.png", "none.png"}) {
        box.screen().add<Image>(name, Rect{0, 0, 50, 50}, Slice{}, Folder::Documents);
    }
    box.draw();
    ASSERT_EQ(box.items().size(), 1U);
    EXPECT_TRUE(box.sees("whole.png"));
}

std::vector<std::string> linesOf(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lines.size());
    std::ranges::transform(layout.lines, lines.begin(), &TextLine::text);
    return lines;
}

TEST(Drawing, LeavesOpenGlThatRunsOnTheProcessorForTheSoftwareRenderer) {
    // The name of a real graphics card may mention LLVM or begin with Mesa too, so neither word
    // may decide. An empty name does not count as drawing on the processor.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI SWRAST", true},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& [renderer, onProcessor] : cases) {
        EXPECT_EQ(sdl::drawsOnProcessor(renderer), onProcessor) << renderer;
    }
}

TEST(TextLayout, WrapsShrinksAndSurvivesBadBytes) {
    Sandbox box;
    Graphics& graphics = box.platform().stage.graphics();
    const Font font{16};
    // Just wide enough for "one two", so that "six" has to go to the next line.
    const float room = graphics.textWidth("one two", font) + 1;

    EXPECT_THAT(linesOf(layOutText(graphics, "one two six\n\nten", font, room)),
                ElementsAre("one two", "six", "", "ten"));
    // A word without spaces is broken between characters. Each of these takes two bytes, and a
    // break inside one would leave bad bytes in both lines.
    EXPECT_THAT(linesOf(layOutText(graphics, "ååååååååå", font, room)), ElementsAre("åååååå", "ååå"));
    // A byte that is never valid in UTF-8, and a sequence cut short at the end, each become one
    // replacement character.
    EXPECT_THAT(linesOf(layOutText(graphics, "a\xFF-\xC3", font)), ElementsAre("a\uFFFD-\uFFFD"));

    const TextLayout shrunk = fitText(graphics, "one two six", font, 0, {room, 0});
    EXPECT_THAT(linesOf(shrunk), ElementsAre("one two six"));
    EXPECT_LE(shrunk.width(), room);
    // A hundred letters cannot be shrunk enough, so the line is cut and ends in an ellipsis.
    const TextLayout cut = fitText(graphics, std::string(100, 'm'), font, 0, {room, 0});
    EXPECT_TRUE(cut.lines.front().text.ends_with("…"));
    EXPECT_LE(cut.width(), room + 1);
}

}  // namespace
}  // namespace quibbix
