/*
 * Launches from a temporary installation and checks how the shipped settings, the home folder and
 * the environment make up a deployment. The shipped file is the same in each test, and a file put
 * into the home changes single keys of it. Faulty settings must stop the launch with an error
 * naming file and key, while a home that cannot be made must not. The last test turns a device's
 * model and screen into its content area.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "tests/platform/installation.h"

namespace quibbix {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Deployment, TheHomeFileOverridesKeyByKey) {
    const Installation installed;
    // The merge goes down into the device object: language and screen come from here, while the
    // model stays the shipped iPad2.
    installed.put("home/deployment.json", R"({"server": "mine", "device": {"language": "sv", "screen": [600, 800]}})");
    const Deployment deployment = installed.launch();
    EXPECT_EQ(deployment.setting("server"), "mine");
    EXPECT_EQ(deployment.setting("website"), "site");
    EXPECT_EQ(deployment.device().model, "iPad2");
    EXPECT_EQ(deployment.device().language, "sv");
    EXPECT_EQ(deployment.device().screen, (Size{600, 800}));
    // Neither file has this key, so asking for it throws and names it.
    EXPECT_THAT([&] { deployment.setting("chart"); }, ThrowsMessage<LaunchError>(HasSubstr("\"chart\"")));
}

TEST(Deployment, AFaultyFileStopsTheLaunchAndSaysWhere) {
    // Each file is paired with what the message must contain. Keys inside the device are named by
    // their path, and a misspelt key is an error rather than ignored. A screen needs two numbers
    // above zero, and 1e300 is too large.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"server": "a", "website": oops})", "\"website\""},
        {R"({"sever": "a"})", "\"sever\""},
        {R"({"server": 1})", "\"server\""},
        {R"({"device": "iPad"})", "\"device\""},
        {R"({"device": {"id": "a"}})", "\"device.id\""},
        {R"({"device": {"model": null}})", "\"device.model\""},
        {R"({"device": {"screen": [480]}})", "\"device.screen\""},
        {R"({"device": {"screen": [0, 800]}})", "\"device.screen\""},
        {R"({"device": {"screen": [480, 1e300]}})", "\"device.screen\""},
        {R"({"device": {"screen": ["480", "800"]}})", "\"device.screen\""},
    };
    const Installation installed;
    for (const auto& [file, fault] : cases) {
        // Replaces the file of the case before, so one installation serves them all.
        installed.put("home/deployment.json", file);
        EXPECT_THAT([&] { installed.launch(); },
                    ThrowsMessage<LaunchError>(AllOf(HasSubstr("home/deployment.json"), HasSubstr(fault))))
            << file;
    }
}

TEST(Deployment, TheLanguageIsTheDesktops) {
    const Installation installed;
    // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty one counts as not set. So
    // C.UTF-8 in LC_ALL gives English although the other two ask for Swedish, and nb_NO becomes
    // "no".
    const auto languageFor = [&](const char* all, const char* messages, const char* lang) {
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        return installed.launch().device().language;
    };
    EXPECT_EQ(languageFor("", "", "sv_SE.UTF-8"), "sv");
    EXPECT_EQ(languageFor("", "nb_NO", "sv_SE"), "no");
    EXPECT_EQ(languageFor("C.UTF-8", "sv_SE", "sv_SE"), "en");
    EXPECT_EQ(languageFor("", "", ""), "en");
}

TEST(Deployment, EachHomeKeepsADeviceIdOfItsOwn) {
    const Installation first;
    const Installation second;
    const std::string id = first.launch().device().id;
    EXPECT_EQ(first.launch().device().id, id);
    EXPECT_NE(second.launch().device().id, id);
}

TEST(Deployment, LaunchesWhereNoHomeCanBeMade) {
    const Installation installed;
    // With a file of that name no folder can be made, yet the launch must still come up with a
    // device id.
    installed.put("home", "a file is in the way");
    EXPECT_FALSE(installed.launch().device().id.empty());
}

// The last two cases sit on either side of a limit in the ratio of height to width: 860 / 500 =
// 1.72 still gives 512, and 861 / 500 = 1.722 gives 570. The iPhone and iPod cases do the same
// around 1.5, where one more pixel turns 480 into 568.
TEST(Device, ItsClassDecidesTheContentArea) {
    const struct {
        const char* model;
        Size screen;
        Size content;
    } cases[] = {
        {"iPad4,1", {1536, 2048}, {360, 480}}, {"iPhone", {640, 960}, {320, 480}}, {"iPod", {640, 961}, {320, 568}},
        {"Phone", {1080, 1920}, {320, 570}},   {"Phone", {800, 1280}, {320, 512}}, {"Phone", {500, 860}, {320, 512}},
        {"Phone", {500, 861}, {320, 570}},
    };
    for (const auto& [model, screen, content] : cases) {
        EXPECT_EQ(contentSizeOf({.model = model, .screen = screen}), content) << model << ' ' << screen.height;
    }
}

}  // namespace
}  // namespace quibbix
