/*
 * Sends JSON commands to a sandboxed platform and compares the JSON answers, which describe the
 * screen after the command. A small scene with a field, a switch and a button gives the commands
 * something to work on. The steps of the test build on each other: the typed name is what the
 * alert shows, and the clock is read after all the taps.
 */
#include "tests/support/commands.h"

#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "platform/widgets/switch.h"
#include "platform/widgets/text_field.h"
#include "tests/platform/sandbox.h"

namespace quibbix {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Showroom : public Scene {
public:
    explicit Showroom(Platform& platform) : Scene(platform.stage) {
        auto& name = view().add<TextField>(Rect{48, 416, 224, 40}, "Name");
        view().add<Switch>(Point{160, 300}, false);
        // The handler reads the field when the button is pressed, so the alert shows what has been
        // typed by then.
        view().add<Button>(Rect{48, 534, 224, 30}, ButtonStyle{"images/b0.png"}, "", [&] {
            platform.alerts.show({"Hello", name.text(), {"Name"}});
        });
    }
};

TEST(Commands, WorkTheWidgetsAndDescribeTheScreen) {
    Sandbox box;
    box.scenes().define("showroom", [&] { return std::make_unique<Showroom>(box.platform()); });
    const auto run = [&](std::string_view command) { return runCommand(box, command); };

    // The switch is placed by its centre: 160 - 25 and 300 - 15 give the corner (135, 285) of its
    // 50 by 30 box.
    EXPECT_EQ(run(R"({"do":"enter","scene":"showroom"})"),
              R"({"ok":true,"scene":"showroom","overlay":null,"content":[320,570],"alert":null,"items":[)"
              R"({"field":"Name","box":[48,416,224,40]},{"switch":false,"box":[135,285,50,30]},)"
              R"({"image":"images/b0.png","box":[48,534,224,30]}]})");
    run(R"({"do":"touch","phase":"began","finger":2,"x":160,"y":300})");
    EXPECT_THAT(run(R"({"do":"touch","phase":"ended","finger":2,"x":160,"y":300})"), HasSubstr(R"("switch":true)"));

    run(R"({"do":"tap","on":"Name"})");
    run(R"({"do":"type","text":"Åsa"})");
    // This point lies in the button's box, which reaches from 48 to 272 across and from 534 to 564
    // down.
    EXPECT_THAT(run(R"({"do":"tap","x":160,"y":550})"),
                HasSubstr(R"("alert":{"title":"Hello","message":"Åsa","buttons":["Name"]})"));
    // While the alert is up, the same name finds the alert's button instead of the field.
    EXPECT_THAT(run(R"({"do":"tap","on":"Name"})"), HasSubstr(R"("alert":null)"));

    run(R"({"do":"wait","ms":805})");
    // Exactly the time waited, so none of the commands before it moved the clock.
    EXPECT_EQ(box.platform().clock.now(), 805ms);
    run(R"({"do":"shot","file":")" + (box.home().path() / "a.png").string() + R"("})");
    EXPECT_THAT(box.home().read("a.png"), StartsWith("\x89PNG"));

    // A refused command still describes the screen, and the scene stays the one entered above,
    // even after a failed enter.
    for (const char* bad : {"nonsense", "[]", R"({"do":"fly"})", R"({"do":"tap"})", R"({"do":"tap","on":"Nothing"})",
                            R"({"do":"enter","scene":"nowhere"})", R"({"do":"system","event":"melt"})"}) {
        const std::string answer = run(bad);
        EXPECT_THAT(answer, StartsWith(R"({"ok":false,"error":")")) << bad;
        EXPECT_THAT(answer, HasSubstr(R"("scene":"showroom")")) << bad;
    }
}

}  // namespace
}  // namespace quibbix
