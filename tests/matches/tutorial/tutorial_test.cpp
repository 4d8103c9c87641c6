/*
 * Drives the tutorial overlay on a scripted phone by taps, drags and waits, and checks which
 * slides, buttons and texts are on the screen. The fixture opens the overlay and lets it come to
 * rest, so the tests start on slide 1. Checks made before a wait look at a slide in motion, and
 * checks after it look at one at rest, so the lengths of the waits are part of what is tested. The
 * last test needs no phone and splits slide texts directly.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "matches/tutorial/tutorial_texts.h"
#include "tests/support/phone.h"

namespace quibbix::matches {
namespace {

constexpr std::string_view nextButton = "images/forward.png";
constexpr std::string_view previousButton = "images/backward.png";
constexpr Point middle{160, 200};

struct TutorialPhone : ScriptedPhone {
    explicit TutorialPhone(MenuLanguage chosenAfterLoading = MenuLanguage::English) {
        settle();
        app().scenes.preload(scene::intro);
        settle();
        // The language is chosen after the preload and before the overlay is shown, so the Swedish
        // test fails if the texts are fixed while loading.
        state().currentLang = chosenAfterLoading;
        app().scenes.showOverlay(scene::intro, Modality::Modal, {Effect::CrossFade, slideTime});
        settle();
    }

    /// The numbers of the slides of which some part is in the frame.
    std::vector<int> slides() const {
        std::vector<int> seen;
        for (int slide = 1; slide <= 10; ++slide) {
            if (sees(fmt::format("images/intro/{}.png", slide))) seen.push_back(slide);
        }
        return seen;
    }

    void swipe(float distance) { drag(middle, middle + Point{distance, 0}); }

    void turn(std::string_view button) {
        tap(button);
        // Outlasts the slide's movement, during which further taps and swipes are ignored.
        wait(850ms);
    }
};

TEST(Tutorial, ButtonsLeadThroughTenSlidesAndHideAtTheEnds) {
    TutorialPhone phone;
    EXPECT_TRUE(phone.sees("Welcome to Quibbix!"));
    // Nine presses lead from slide 1 to slide 10. The previous button is expected from slide 2 on.
    for (int slide = 1; slide < 10; ++slide) {
        EXPECT_EQ(phone.slides(), std::vector{slide});
        EXPECT_EQ(phone.sees(previousButton), slide > 1);
        phone.turn(nextButton);
    }
    EXPECT_TRUE(phone.sees("Challenge your friends"));
    EXPECT_FALSE(phone.sees(nextButton));

    // There is no slide after the tenth, so the drag must not bring another into view. The wait
    // below lets the slide come to rest before the button is used.
    phone.swipe(-100);
    EXPECT_EQ(phone.slides(), std::vector{10});
    phone.wait(250ms);
    phone.turn(previousButton);
    EXPECT_EQ(phone.slides(), std::vector{9});
    EXPECT_TRUE(phone.sees(nextButton));
}

TEST(Tutorial, AMovingSlideIgnoresButtonsAndSwipes) {
    TutorialPhone phone;
    phone.tap(nextButton);
    EXPECT_TRUE(phone.sees("Drag the dice"));
    // Still within the movement. Had one of the three inputs below counted, slide 1 or 3 would
    // show after the two seconds.
    phone.wait(300ms);
    phone.tap(nextButton);
    phone.tap(previousButton);
    phone.swipe(-100);
    phone.wait(2s);
    EXPECT_EQ(phone.slides(), std::vector{2});
}

TEST(Tutorial, AShortSwipeSpringsBackAndALongOneGoesTheRestOfTheWay) {
    TutorialPhone phone;
    const Rect frame = phone.item("images/intro/1.png").box;
    // Slide 1 has nothing before it, so a drag to the right leaves it exactly in place.
    phone.swipe(100);
    EXPECT_EQ(phone.item("images/intro/1.png").box, frame);
    phone.wait(250ms);

    phone.swipe(-20);
    EXPECT_EQ(phone.slides(), (std::vector{1, 2}));
    phone.wait(220ms);
    EXPECT_EQ(phone.item("images/intro/1.png").box, frame);

    // Half a width is enough to go on. At 300 ms both slides are still partly in view, and at 420
    // ms the second has arrived.
    phone.swipe(-frame.width / 2);
    phone.wait(300ms);
    EXPECT_EQ(phone.slides(), (std::vector{1, 2}));
    phone.wait(120ms);
    EXPECT_NEAR(phone.item("images/intro/2.png").box.x, frame.x, 0.01);

    // One unit more than the 20 that sprang back above, and this time the slide turns.
    phone.swipe(21);
    phone.wait(800ms);
    EXPECT_EQ(phone.slides(), std::vector{1});
}

TEST(Tutorial, CloseAndTheBackKeyCloseItAndNothingMore) {
    for (const bool byKey : {false, true}) {
        TutorialPhone phone(MenuLanguage::Swedish);
        EXPECT_TRUE(phone.sees("Välkommen till Quibbix!"));
        EXPECT_TRUE(phone.state().isShowingIntro);
        byKey ? phone.back() : phone.tap("Stäng");
        phone.settle();
        EXPECT_EQ(phone.overlay(), "");
        EXPECT_FALSE(phone.state().isShowingIntro);
        // Closing the overlay must use up the back key, which must not go on to leave the app.
        EXPECT_FALSE(phone.platform().exitRequested());
    }
}

TEST(Tutorial, EachLineOfAFileBelongsToItsSlide) {
    // The empty line keeps its place, so "three" stays with the third slide, and the carriage
    // return is dropped. Below, the eleventh line is left out.
    EXPECT_EQ(splitSlideLines("one\r\n\nthree"), (SlideLines{"one", "", "three"}));
    EXPECT_EQ(splitSlideLines("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n").back(), "10");
}

}  // namespace
}  // namespace quibbix::matches
