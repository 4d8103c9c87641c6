/*
 * Gives scenes their shared references and their handling of the back key. An overlay raises its
 * flag in the state when it is shown, and `Screen::onKey` reads such flags to leave the key to
 * whatever is in front.
 */
#include "app/scenes/screen.h"

#include "app/ui/back_key.h"

namespace quibbix {

Screen::Screen(App& app)
    : Scene(app.platform.stage),
      app(app),
      state(app.state),
      layout(app.layout),
      server(app.server),
      scenes(app.scenes) {}

bool Screen::onKey(const KeyEvent& event) {
    const bool covered = state.isShowingAlert || state.isShowingOverlay || state.isShowingIntro;
    // `takeBackPress` is not even called while covered, so the press is not used up here.
    if (!covered && takeBackPress(state, event)) onBack();
    return true;
}

ModalOverlay::~ModalOverlay() {
    // An overlay that was never shown must not clear a flag that another may have set.
    if (opened_) state.*flag_ = false;
}

void ModalOverlay::onWillShow(const SceneParams& params) {
    opened_ = true;
    state.*flag_ = true;
    onOpen(params);
}

bool ModalOverlay::onKey(const KeyEvent& event) {
    // No test for being covered: the overlay's own flag may be one of those, and would block its
    // back key.
    if (takeBackPress(state, event)) onBack();
    return true;
}

}  // namespace quibbix
