/*
 * Lays out the tutorial: a header band along the top, the slide deck under it, the body text below
 * that, and the close button between two arrows. The constructor builds the view with empty texts,
 * and `onOpen` fills them in the current language. The deck reports its turns to `describeSlide`,
 * so swipes and arrows alike update the texts and the arrows.
 */
#include "matches/tutorial/tutorial_overlay.h"

#include "app/ui/controls.h"
#include "matches/tutorial/slide_deck.h"

namespace quibbix::matches {

TutorialOverlay::TutorialOverlay(App& app) : ModalOverlay(app, &State::isShowingIntro) {
    const Rect band{0, 0, layout.width, 0.1F * layout.height};
    const Rect frame = layout.centredBelow(band.bottom() + layout.margin, layout.screen.size() * 0.6F);

    auto& background = view().add<Image>(boxBackground, layout.screen);
    view().add<Image>("images/header_slide.png", band, artSlice);
    // The deck doesn't call this while it is being built, so the text and button pointers may
    // still be null here.
    auto& deck = view().add<SlideDeck>(frame, layout.margin, [this](std::size_t slide) { describeSlide(slide); });
    // The background fills the screen, so a swipe may start outside the frame.
    background.onTouch([&deck](const Touch& touch) {
        deck.swipe(touch);
        return true;
    });
    addTexts(band, {0, frame.bottom(), layout.width, layout.backButton().y - frame.bottom()});
    addButtons(deck);
}

// The main menu loads the slides ahead, and the language may have changed since.
void TutorialOverlay::onOpen(const SceneParams& /*params*/) {
    texts_ = readTutorialTexts(app.platform.files, state.currentLang);
    closeButton_->setLabel(tr("Close"));
    // Reads `texts_`, so it has to come after they are loaded.
    describeSlide(0);
}

void TutorialOverlay::addTexts(const Rect& band, const Rect& belowSlides) {
    const auto add = [this](const Rect& area, float size, Weight weight) {
        const Rect room = area.inset(layout.margin, layout.margin);
        const TextStyle style{
            .size = size, .weight = weight, .wrap = room.width, .align = Align::Centre, .maxHeight = room.height};
        return &view().add<Text>("", room.centre(), style);
    };
    header_ = add(band, textSize_L, Weight::Bold);
    body_ = add(belowSlides, textSize_M, Weight::Regular);
}

void TutorialOverlay::addButtons(SlideDeck& deck) {
    constexpr Size arrow{80, 30};
    const Rect close = layout.backButton();
    // A negative inset widens the box, here by two margins on each side, which keeps the arrows
    // clear of the close button.
    const Rect around = close.inset(-2 * layout.margin, 0);
    closeButton_ = &addButton(view(), close, "", [this] { onBack(); });
    // This arrow's right edge meets the left end of the widened box; the other arrow mirrors it.
    previousButton_ = &addImageButton(view(), Rect::around(around.point(anchor::left), arrow, anchor::right),
                                      "images/backward.png", [&deck] { deck.previous(); });
    nextButton_ = &addImageButton(view(), Rect::around(around.point(anchor::right), arrow, anchor::left),
                                  "images/forward.png", [&deck] { deck.next(); });
}

// `slide` indexes both arrays unchecked, so it must be below `slideCount`. The first slide hides
// the backward arrow, and the last, 9, the forward one.
void TutorialOverlay::describeSlide(std::size_t slide) {
    header_->setText(texts_.headers[slide]);
    body_->setText(texts_.bodies[slide]);
    previousButton_->setVisible(slide > 0);
    nextButton_->setVisible(slide + 1 < slideCount);
}

}  // namespace quibbix::matches
