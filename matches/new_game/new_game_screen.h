/*
 * Holds the mode and the picks of a screen that leaves searching and listing to an OpponentFinder,
 * and ties that finder to the scene hooks.
 */
#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "matches/new_game/opponent_finder.h"

namespace quibbix::matches {

/// `play`: challenge one player, invite several, or practise alone.
class NewGameScreen final : public Screen, public FinderHooks {
public:
    explicit NewGameScreen(App& app);

    void showTextFields() override { finder_->showSearchField(true); }

private:
    void onShown() override { scenes.removeOthers(); }
    // Otherwise a late reply would still fill the list of a screen that has been left.
    void onWillLeave() override { finder_->abandonRequests(); }
    void onBack() override { app.go(scene::mainMenu, Effect::SlideRight); }

    void addButtonRow(const Rect& row);
    void openPractice();

    void onPlayerTap(const UserRecord& player);
    void challenge(const UserRecord& player);
    void visitProfile(const UserRecord& player);

    void switchMultiMode();
    void showPicks();
    void openInvitation();
    void invite(bool specialMode);

    bool multiMode_ = false;
    Picks picks_;
    // The hooks above use it unchecked, so it must be set before one of them can run.
    OpponentFinder* finder_ = nullptr;
    Button* startButton_ = nullptr;
    Button* multiButton_ = nullptr;
};

}  // namespace quibbix::matches
