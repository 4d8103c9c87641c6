/*
 * Rebuilds its view each time it is about to show, and removes the other scenes when it is on
 * screen.
 */
#pragma once

#include "app/scenes/screen.h"

namespace quibbix {

/// `startscreen`
class StartScreen final : public Screen {
public:
    explicit StartScreen(App& app) : Screen(app) {}

private:
    void onWillShow(const SceneParams& /*params*/) override { build(); }
    void onShown() override { scenes.removeOthers(); }
    bool onKey(const KeyEvent& /*event*/) override { return false; }

    void build();
    void chooseLanguage();
};

}  // namespace quibbix
