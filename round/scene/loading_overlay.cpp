/*
 * Takes in the filter's file on construction, but parses it only after start, one step a frame, so
 * that the percentage can be drawn in between. The handler gets the result when parsing is over.
 */
#include "round/scene/loading_overlay.h"

namespace quibbix::round {

LoadingOverlay::LoadingOverlay(Stage& stage, const App& app, WordList wordList)
    : Rectangle(stage, stage.content(), colour::black),
      loader_(app.platform.files.readResource(entryOf(wordList).filterFile).bytes) {
    const Layout& layout = app.layout;
    const Rect title = add<Text>(app.tr("Loading wordlist"), layout.centre, TextStyle{.size = textSize_L}).box();
    progress_ = &add<Text>("", Point{layout.centre.x, title.bottom() + layout.margin},
                           TextStyle{.size = textSize_L, .anchor = anchor::top});
    showProgress();
    blockTouches();
}

void LoadingOverlay::start(Handler onLoaded) {
    frames_ = stage().timers().everyFrame([this, onLoaded = std::move(onLoaded)] {
        if (loader_.isParsing()) {
            loader_.createBitsetFromString();
            showProgress();
        } else {
            // Cancelled before the handler runs, because the handler may remove this overlay, as
            // RoundScene's does when it gets a filter.
            frames_.cancel();
            onLoaded(loader_.finish());
        }
    });
}

void LoadingOverlay::showProgress() {
    progress_->setText(std::to_string(loader_.steps()) + " %");
}

}  // namespace quibbix::round
