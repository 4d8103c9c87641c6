#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "stats/profile/relation.h"
#include "stats/totals/personal_table.h"

namespace quibbix::stats {

/// The player named by `currentFriendId`, whose record may still be on its way.
class ProfileScreen final : public Screen, public ViewedPlayerHooks {
public:
    explicit ProfileScreen(App& app);

    void friendDataIsSet() override;

private:
    void onWillShow(const SceneParams& params) override;
    void onShown() override { scenes.remove(scene::play); }
    void onWillLeave() override;
    void onBack() override { app.go(scenes.previousName(), Effect::SlideDown); }

    void drawHeading();
    void showValues();
    void challenge();

    PlayerTotals totals_{app, [this] { showValues(); }};
    std::optional<Relation> relation_;
    /// From the first record that this screen has fetched itself, it trusts the one it is opened with.
    bool recordReady_ = false;
    Node& heading_;
    Button& friendButton_;
    PersonalTable& table_;
    Button& challengeButton_;
};

}  // namespace quibbix::stats
