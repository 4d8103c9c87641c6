#pragma once

#include "app/app.h"

namespace quibbix {

/// A scene of the game, with the app at hand. It takes every key.
class Screen : public Scene {
protected:
    explicit Screen(App& app);

    std::string tr(TextKey key) const { return app.tr(key); }

    /// The back key, once for each press, unless a dialog or an overlay is in front.
    virtual void onBack() {}

    App& app;
    State& state;
    const Layout& layout;
    GameServer& server;
    SceneManager& scenes;

private:
    bool onKey(const KeyEvent& event) override;
};

/// A modal overlay, which keeps one of the state's flags set from its showing until it has gone.
class ModalOverlay : public Screen {
public:
    ~ModalOverlay() override;

protected:
    ModalOverlay(App& app, bool State::*flag) : Screen(app), flag_(flag) {}

    /// It is about to be shown.
    virtual void onOpen(const SceneParams& /*params*/) {}

private:
    void onWillShow(const SceneParams& params) final;
    bool onKey(const KeyEvent& event) final;

    bool State::*flag_;
    bool opened_ = false;
};

}  // namespace quibbix
