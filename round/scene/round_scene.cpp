/*
 * Runs one round from loading the word filter to handing over the result. onCreate builds the
 * round and its views, and onShown starts the loading if the filter is not cached yet. Touches,
 * buttons and the timer then call into round_, and the events that come back go to present, which
 * redraws the views and starts sounds and cheers. keepTime sets the next timer by how long the
 * clock may rest. A bingo or the end of time leads through an alert to endRound, which opens the
 * scoreboard.
 */
#include "round/scene/round_scene.h"

#include <cmath>

#include "app/scenes/round_start.h"
#include "app/services/ads.h"
#include "round/rules/levels/levels.h"
#include "round/scene/cheers.h"
#include "round/scene/control_panel.h"
#include "round/scene/loading_overlay.h"
#include "round/scene/playfield_view.h"
#include "round/scene/start_cover.h"
#include "round/summary/way_back.h"

namespace quibbix::round {
namespace {

constexpr std::string_view longWordSound = "sounds/longWord2.mp3";
constexpr std::string_view bingoSound = "sounds/bingo2.mp3";
constexpr std::string_view endSound = "sounds/end2.mp3";
constexpr std::string_view clockSound = "sounds/clock.mp3";

constexpr Millis bingoTime = 3000ms;
constexpr float zoomPerWheelStep = 1.12F;

// An offline round takes its time from the parameters and gives roundLetters an empty list; an
// online one passes on the dice it was sent. The letters are set before the level, because
// chooseLevel gets them as input.
RoundSetup setUpRound(App& app, const RoundStartParams& params) {
    const State& state = app.state;
    Random& random = app.platform.random;
    const Clock& clock = app.platform.clock;

    RoundSetup setup{
        .wordList = state.currentWordList, .screen = app.layout.screen, .doubleClickZoom = state.doubleClickZoom};
    std::span<const std::string> dices;
    if (params.isOffline) {
        setup.time = params.time;
    } else {
        setup.online = {params.roundNum, params.gameId, params.isOpponent};
        dices = params.dices;
    }
    setup.letters = roundLetters(dices, *state.letterSet, random, clock);
    setup.level = chooseLevel({state.specialLevel, params.serverLevel, params.isOffline}, setup.letters, random, clock);
    return setup;
}

/// The round has nowhere else to go, so the back key counts as "Ok".
void alertThen(App& app, TextKey title, TextKey message, Action next) {
    app.platform.alerts.show(
        {app.tr(title), app.tr(message), {app.tr("Ok")}, [next = std::move(next)](auto /*button*/) { next(); }});
}

}  // namespace

RoundScene::RoundScene(App& app, FilterCache& bloomArray)
    : Screen(app), bloomArray_(bloomArray), wordList_(state.currentWordList), roundGroup_(view().add(layout.screen)) {
    if (state.sound) {
        for (const std::string_view sound : {longWordSound, bingoSound, endSound, clockSound}) {
            app.platform.audio.load(sound);
        }
    }
    app.setBackground("images/background.png");
    showAds(app);
    state.setWordList();
}

void RoundScene::onCreate(const SceneParams& params) {
    const auto* given = params.as<RoundStartParams>();
    const RoundStartParams start = given ? *given : RoundStartParams{.isOffline = true};
    isOffline_ = start.isOffline;
    // The filter is looked up at each word check and not here, since it may not be loaded yet.
    // at() throws if it is missing, so no word may be checked before onFilterLoaded has stored it.
    round_ = std::make_unique<Round>(setUpRound(app, start), [this](std::string_view word) {
        return checkIfWordExist(bloomArray_.at(wordList_), word);
    });
    // The order sets what lies on top: the round first, then the cover, and last the overlay if
    // the filter still has to be read.
    addViews();

    if (!bloomArray_.contains(wordList_)) loading_ = &view().add<LoadingOverlay>(app, wordList_);
    roundGroup_.setVisible(false);
    startScreen_->setVisible(!loading_);
}

void RoundScene::addViews() {
    // Runs the input and then keepTime, because the input can change how long the clock may rest
    // and the timer must follow at once.
    const auto onClock = [this](auto input) -> Action {
        return [this, input] {
            input();
            keepTime();
        };
    };
    panel_ = &roundGroup_.add<ControlPanel>(
        app, *round_,
        ControlPanel::Actions{.collect = [this] { collectTiles(); },
                              .pressCancel = onClock([this] { round_->pressCancel(now()); }),
                              .releaseCancel = onClock([this] { round_->releaseCancel(now()); }),
                              .abortCancel = onClock([this] { round_->abortCancel(); })});
    playfield_ = &roundGroup_.add<PlayfieldView>(*round_, letterSetOf(wordList_));
    cheers_ = &roundGroup_.add<Cheers>(app.platform.random);
    startScreen_ = &view().add<StartCover>(app, wordList_, onClock([this] { round_->touchCover(); }));
    startScreen_->show(round_->clock().cover());

    roundGroup_.onTouch([this](const Touch& touch) {
        touchScreen(touch);
        return true;
    });
    roundGroup_.onWheel([this](const Wheel& wheel) {
        // Steps multiply: two give 1.12 * 1.12 = 1.2544 and one back gives about 0.89, so equal
        // steps there and back cancel out unless a zoom limit cuts in.
        round_->zoomStep(wheel.point, std::pow(zoomPerWheelStep, wheel.steps));
        playfield_->refresh();
    });
}

void RoundScene::onShown() {
    scenes.remove(scene::startscreen);
    scenes.remove(scene::play);
    if (loading_) loading_->start([this](std::optional<BloomFilter> filter) { onFilterLoaded(std::move(filter)); });
}

// The next round needs a scene of its own, whichever screen follows this one.
void RoundScene::onLeft() {
    scenes.remove(scene::game);
}

void RoundScene::onFilterLoaded(std::optional<BloomFilter> filter) {
    // loading_ stays set on this path, so the overlay goes on covering the round until the player
    // is taken back.
    if (!filter) {
        return alertThen(app, "Error", "Unexpected error", whileAlive([this] { returnUnplayed(app, isOffline_); }));
    }
    bloomArray_.emplace(wordList_, std::move(*filter));
    // loading_ must be null before keepTime runs, since present does not show the cover while it
    // is set.
    std::exchange(loading_, nullptr)->remove();
    keepTime();
}

void RoundScene::touchScreen(const Touch& touch) {
    const Finger finger{touch.finger, touch.point};
    if (touch.phase == TouchPhase::Moved) {
        round_->touchMoved(finger);
        playfield_->refresh();
    } else {
        present(touch.over() ? round_->touchEnded(finger) : round_->touchBegan(finger, touch.time));
    }
}

void RoundScene::collectTiles() {
    // Done first, so that an image still showing gets its full 2000 ms again even if this
    // collection brings no new long word.
    cheers_->prolongLongWord();
    present(round_->collectTiles());
}

void RoundScene::coverBoard() {
    round_->suspend();
    present({});
}

void RoundScene::suspendFix() {
    round_->suspendFix(now());
    keepTime();
}

void RoundScene::keepTime() {
    const RoundEvents events = round_->frame(now());

    Timers& timers = app.platform.timers;
    const auto again = [this] { keepTime(); };
    // No resting time means that the clock needs no timer, zero means a call on every frame, and a
    // positive value, say 1000 ms, a call at that interval. The choice is made anew on each call,
    // so the timer follows the clock from one phase to the next.
    if (const auto rest = round_->clock().restingTime()) {
        nextFrame_ = *rest > 0ms ? timers.every(*rest, again) : timers.everyFrame(again);
    } else {
        nextFrame_.cancel();
    }
    present(events);
}

void RoundScene::present(const RoundEvents& events) {
    // Hidden outright, or the letters would show through the cover while the scene fades in.
    const auto& cover = round_->clock().cover();
    roundGroup_.setVisible(!cover || cover->alpha < 1);
    if (!loading_) startScreen_->show(cover);
    playfield_->refresh();
    panel_->refreshClock();

    if (events.evaluated) panel_->refreshScore();
    if (events.newLongWord) {
        app.playSound(longWordSound);
        cheers_->cheerLongWord();
    }
    if (events.startTicking) app.playSound(clockSound, {.loop = true, .fadeIn = 200ms, .limit = 4700ms});
    // Ends the ticking before the bingo or end sound starts, as it may otherwise run for up to
    // 4700 ms.
    if (events.bingo || events.timeUp) app.platform.audio.stop(clockSound);
    if (events.bingo) celebrateBingo();
    if (events.timeUp) {
        app.playSound(endSound, {.channel = 2});
        announceEnd("Time is up");
    }
}

void RoundScene::celebrateBingo() {
    app.playSound(bingoSound);
    cheers_->cheerBingo();
    // The alert waits until the image has pulsed for 3000 ms. Hiding the image also lets Cheers
    // stop its frames.
    after(bingoTime, [this] {
        cheers_->endBingo();
        announceEnd("You got bonus");
    });
}

void RoundScene::announceEnd(TextKey message) {
    alertThen(app, "Game finished", message, whileAlive([this] { endRound(); }));
}

void RoundScene::endRound() {
    panel_->showHandedOver();
    for (const std::string_view sound : {longWordSound, bingoSound, endSound}) {
        app.platform.audio.release(sound);
    }
    // The result travels as the scene's parameters, and SummaryScreen picks it up as a RoundResult
    // in onWillShow.
    app.go(scene::scoreboard, isOffline_ ? Effect::SlideRight : Effect::Fade, round_->endRound());
}

}  // namespace quibbix::round
