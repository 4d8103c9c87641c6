/*
 * Declares the overlay that shows the tutorial's slides with their texts and buttons.
 */
#pragma once

#include "app/scenes/screen.h"
#include "matches/tutorial/tutorial_texts.h"
#include "platform/widgets/button.h"

namespace quibbix::matches {

// Enough for the reference that `addButtons` takes.
class SlideDeck;

/// `intro`: ten slides that teach the game.
class TutorialOverlay final : public ModalOverlay {
public:
    explicit TutorialOverlay(App& app);

private:
    void onOpen(const SceneParams& params) override;
    // The close button comes here too.
    void onBack() override { scenes.hideOverlay(Effect::CrossFade, slideTime); }

    void addTexts(const Rect& band, const Rect& belowSlides);
    void addButtons(SlideDeck& deck);
    void describeSlide(std::size_t slide);

    TutorialTexts texts_;
    // This pointer and those below are null until the constructor has run `addTexts` and
    // `addButtons`; `onOpen` and `describeSlide` use them unchecked.
    Text* header_ = nullptr;
    Text* body_ = nullptr;
    Button* closeButton_ = nullptr;
    Node* previousButton_ = nullptr;
    Node* nextButton_ = nullptr;
};

}  // namespace quibbix::matches
