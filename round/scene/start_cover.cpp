/*
 * Builds three layers, the sheet, the invitation and the counter, which show switches to match the
 * cover it is given. They are siblings, so fading the sheet leaves the texts at full strength.
 * show sets visibility and alpha from its argument alone and does not depend on earlier calls.
 */
#include "round/scene/start_cover.h"

namespace quibbix::round {

StartCover::StartCover(Stage& stage, const App& app, WordList wordList, Action onPress)
    : Node(stage, stage.content()),
      sheet_(add<Rectangle>(localBox(), colour::black)),
      invitation_(add()),
      counter_(add()) {
    const Point centre = app.layout.centre;
    const float room = 0.9F * app.layout.width;
    const TextStyle large{.size = 64, .weight = Weight::Bold, .colour = colour::accent, .maxWidth = room};
    const TextStyle small{.size = textSize_L, .maxWidth = room};
    const Point apart{0, 56};

    invitation_.add<Text>(app.tr("Click to"), centre - apart, small);
    invitation_.add<Text>(app.tr("PLAY"), centre, large);
    invitation_.add<Text>(app.tr("Wordlist") + app.tr(entryOf(wordList).language), centre + apart, small);

    // The sheet has faded away before the count ends, and the squares are no background to read a figure on.
    counter_.add<Circle>(centre, 48.F, colour::black);
    count_ = &counter_.add<Text>("", centre, large);

    blockTouches();
    // Reacts to the beginning alone, so that one touch counts as one press, but returns true for
    // the other phases too, to keep them from the round below.
    onTouch([onPress = std::move(onPress)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) onPress();
        return true;
    });
}

void StartCover::show(const std::optional<Cover>& cover) {
    setVisible(cover.has_value());
    // Without a cover the whole node is hidden, and its layers keep their last state.
    if (!cover) return;

    sheet_.setAlpha(cover->alpha);
    invitation_.setVisible(cover->invitesToPlay);
    counter_.setVisible(cover->count.has_value());
    if (cover->count) count_->setText(std::to_string(*cover->count));
}

}  // namespace quibbix::round
