/*
 * Holds a round together with pointers to the views that show it. Both are set in onCreate and
 * null before that, and the round must be made first, because the views take it by reference.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "round/rules/round.h"
#include "round/scene/filter_cache.h"

namespace quibbix::round {

class Cheers;
class ControlPanel;
class LoadingOverlay;
class PlayfieldView;
class StartCover;

/// `game`: feeds one round with touches and time, and turns what happens in it into pictures, sounds and alerts.
class RoundScene final : public Screen, public RoundHooks {
public:
    RoundScene(App& app, FilterCache& bloomArray);

    /// From the moment the scene is current.
    const Round& round() const { return *round_; }

    void coverBoard() override;
    void suspendFix() override;

private:
    void onCreate(const SceneParams& params) override;
    void onShown() override;
    void onLeft() override;

    Millis now() const { return app.platform.clock.now(); }

    void addViews();
    void onFilterLoaded(std::optional<BloomFilter> filter);
    void touchScreen(const Touch& touch);
    void collectTiles();
    void keepTime();
    void present(const RoundEvents& events);
    void celebrateBingo();
    void announceEnd(TextKey message);
    void endRound();

    FilterCache& bloomArray_;
    const WordList wordList_;
    bool isOffline_ = false;
    std::unique_ptr<Round> round_;
    // The one timer that drives keepTime, which replaces or cancels it on each call.
    Subscription nextFrame_;

    Node& roundGroup_;
    ControlPanel* panel_ = nullptr;
    PlayfieldView* playfield_ = nullptr;
    Cheers* cheers_ = nullptr;
    StartCover* startScreen_ = nullptr;
    // Set while the filter is being read, and still set if that failed. present takes it as the
    // sign to leave the cover alone.
    LoadingOverlay* loading_ = nullptr;
};

}  // namespace quibbix::round
