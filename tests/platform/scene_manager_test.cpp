/*
 * Drives changes of scene on a platform without an app and checks them through one shared log.
 * Four scenes write their life events, taps and back keys into that log as they happen. A test
 * starts with "a" on show and an empty log, acts through the box or the scene manager, and then
 * calls happened(), which settles the platform and empties the log. An expectation therefore lists
 * only what came since the call before it.
 */
#include <gmock/gmock.h>

#include "platform/display/text.h"
#include "tests/platform/sandbox.h"

namespace quibbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Notes its life events, and takes taps and keys.
class Diarist : public Scene {
public:
    Diarist(Stage& stage, std::string name, Log& log) : Scene(stage), name_(std::move(name)), log_(log) {
        view().add<Text>(name_, Point{160, 100});
        view().onTap([this] { note("tap"); });
    }

    using Scene::after;
    // Runs inside onShown once "shown" is noted, so that a test can ask for another change in the
    // middle of a life event.
    Action whenShown;

private:
    void note(const std::string& event) { log_.push_back(name_ + ' ' + event); }
    void onCreate(const SceneParams&) override { note("create"); }
    void onWillShow(const SceneParams& params) override {
        note(params.as<int>() ? "willShow " + std::to_string(*params.as<int>()) : "willShow");
    }
    void onShown() override {
        note("shown");
        if (whenShown) whenShown();
    }
    void onWillLeave() override { note("willLeave"); }
    void onLeft() override { note("left"); }
    void onDestroy() override { note("destroy"); }
    // Claims each key except in "bar", whose false lets the key go on to whoever is next. The note
    // waits for the release, so one press of back is logged once.
    bool onKey(const KeyEvent& event) override {
        if (event.isBackRelease()) note("back");
        return name_ != "bar";
    }

    std::string name_;
    Log& log_;
};

struct Scenes : testing::Test {
    Scenes() {
        for (const char* name : {"a", "b", "c", "bar"}) {
            // Makes a new Diarist at each call, which is why a scene that was destroyed notes
            // "create" again when it is next needed. The name is captured as a pointer to a
            // literal, so it outlives the loop.
            scenes.define(name, [this, name] { return std::make_unique<Diarist>(box.platform().stage, name, log); });
        }
        box.enter("a");
        log.clear();
    }

    Log happened() {
        box.platform().settle();
        return std::exchange(log, {});
    }

    // Comes before the box so that it is destroyed after it, as the scenes hold a reference to it.
    Log log;
    Sandbox box;
    SceneManager& scenes = box.scenes();
};

TEST_F(Scenes, ASlideRunsTheLifeEventsInOrderAndTakesNoInputMeanwhile) {
    scenes.go("b", {Effect::SlideLeft, 800ms, SceneParams(7)});
    EXPECT_THAT(happened(), ElementsAre("a willLeave", "b create", "b willShow 7"));
    EXPECT_EQ(scenes.currentName(), "b");
    EXPECT_EQ(scenes.previousName(), "a");

    // With 100 of the 800 ms gone, "a" is moving left from its centre at x 160. The taps near both
    // edges and the back key must then reach neither scene, nor may the unanswered key end the
    // app.
    box.wait(100ms);
    EXPECT_LT(box.item("a").box.x, 100);
    box.tap(Point{10, 300});
    box.tap(Point{310, 300});
    box.back();
    EXPECT_THAT(happened(), IsEmpty());
    EXPECT_FALSE(box.platform().exitRequested());

    // Completes the 800 ms, so the two closing events come and "b" takes input from here on.
    box.wait(700ms);
    box.tap("b");
    box.back();
    EXPECT_THAT(happened(), ElementsAre("a left", "b shown", "b tap", "b back"));
    EXPECT_THAT(box.texts(), ElementsAre("b"));

    // No "a create" is expected, since "a" was kept when it left. The centre at 160 shows that the
    // shift from its slide out has been undone.
    box.enter("a");
    EXPECT_THAT(happened(), ElementsAre("b willLeave", "a willShow", "b left", "a shown"));
    EXPECT_NEAR(box.item("a").box.centre().x, 160, 0.01);
}

TEST_F(Scenes, AChangeDuringATransitionEndsItFirst) {
    scenes.go("b", {Effect::Fade, 800ms});
    happened();
    // The fade is still running when "a" is asked for again. It is ended first, which shows "b",
    // whose callback removes "a" at that moment; hence "a destroy" comes before "b willLeave", and
    // "a" must be created afresh.
    scenes.loaded<Diarist>("b")->whenShown = [this] { scenes.removeOthers(); };
    box.enter("a");
    EXPECT_THAT(happened(), ElementsAre("a left", "b shown", "a destroy", "b willLeave", "a create", "a willShow",
                                        "b left", "a shown"));
}

TEST_F(Scenes, WhatASceneAsksForComesBeforeTheNextChange) {
    // Creates "b" before it is shown, so that there is an object to hang the callback on. The
    // overlay it asks for belongs before the move to "c", which ends it, so just "c" is left on
    // the screen.
    scenes.preload("b");
    happened();
    scenes.loaded<Diarist>("b")->whenShown = [this] { scenes.showOverlay("bar", Modality::Modal); };
    scenes.go("b");
    scenes.go("c");
    happened();
    EXPECT_THAT(box.texts(), ElementsAre("c"));
}

TEST_F(Scenes, AFingerLeftOnAnOverlayDoesNothingOnceItIsLeaving) {
    scenes.showOverlay("bar", Modality::Modal);
    happened();
    box.touch(TouchPhase::Began, 1, {10, 300});
    scenes.hideOverlay(Effect::Fade, 800ms);
    EXPECT_THAT(happened(), ElementsAre("bar willLeave"));
    // The finger went down while the overlay still took input, but lifting it during the fade must
    // not count as a tap.
    box.touch(TouchPhase::Ended, 1, {10, 300});
    EXPECT_THAT(happened(), IsEmpty());
}

TEST_F(Scenes, ARemovedSceneFinishesItsSlideAndThenNothingOfItRuns) {
    // Due after 2 s, but "a" is destroyed when its slide ends at 0.8 s, so "timer" must be missing
    // even after 3.1 s. "b" is the current scene and outlasts the request to remove it.
    scenes.loaded<Diarist>("a")->after(2s, [this] { log.emplace_back("timer"); });
    scenes.go("b", {Effect::SlideRight, 800ms});
    scenes.remove("a");
    scenes.remove("b");
    box.wait(100ms);
    EXPECT_TRUE(box.sees("a"));
    happened();
    box.wait(3s);
    EXPECT_THAT(happened(), ElementsAre("a left", "b shown", "a destroy"));
}

TEST_F(Scenes, OnlyAModalOverlayKeepsInputFromTheSceneAndAChangeOfSceneEndsIt) {
    scenes.showOverlay("bar", Modality::TouchesPass);
    happened();
    // Shrinks the overlay to the top 60 so that the tap at y 300 falls outside it. The tap and the
    // back key that "bar" declines then go on to "a"; under a modal overlay, both stop there.
    scenes.loaded<Diarist>("bar")->view().setSize({320, 60});
    box.tap(Point{10, 300});
    box.back();
    EXPECT_THAT(happened(), ElementsAre("a tap", "bar back", "a back"));

    // Showing the same overlay again runs the old one through its whole end before a new one is
    // created, so the size has to be set once more.
    scenes.showOverlay("bar", Modality::Modal);
    EXPECT_THAT(happened(),
                ElementsAre("bar willLeave", "bar left", "bar destroy", "bar create", "bar willShow", "bar shown"));
    scenes.loaded<Diarist>("bar")->view().setSize({320, 60});
    box.tap(Point{10, 300});
    box.back();
    EXPECT_THAT(happened(), ElementsAre("bar back"));

    // The change to "c" cuts the fade short after 100 ms. The further second leaves time for the
    // fade's own end to come round, which must not destroy "bar" twice.
    scenes.hideOverlay(Effect::Fade, 800ms);
    box.wait(100ms);
    box.enter("c");
    box.wait(1s);
    EXPECT_EQ(std::ranges::count(happened(), "bar destroy"), 1);
    EXPECT_EQ(box.overlay(), "");
    EXPECT_THAT(box.texts(), ElementsAre("c"));
}

TEST_F(Scenes, KeyListenersComeFirstNewestFirstAndAnUnwantedBackKeyLeavesTheApp) {
    Keyboard& keyboard = box.platform().stage.keyboard();
    const auto listener = [this](const char* name, bool takes) {
        return [this, name, takes](const KeyEvent& event) {
            if (event.down) log.emplace_back(name);
            return takes;
        };
    };
    // Registered first, so it is asked last. It takes both the press and the release; as "a" notes
    // back on the release, nothing from "a" appears until the taker is cancelled.
    Subscription taker = keyboard.onKey(listener("taker", true));
    const Subscription watcher = keyboard.onKey(listener("watcher", false));
    box.back();
    taker.cancel();
    box.back();
    EXPECT_THAT(happened(), ElementsAre("watcher", "taker", "watcher", "a back"));

    EXPECT_FALSE(box.platform().exitRequested());
    // As the scene on show, "bar" declines the key, and with no taker left the press becomes a
    // request to exit.
    box.enter("bar");
    box.back();
    EXPECT_TRUE(box.platform().exitRequested());
}

}  // namespace
}  // namespace quibbix
