#include "platform/scenes/scene_manager.h"

#include "platform/core/log.h"
#include "platform/display/easing.h"

namespace quibbix {
namespace {

Node& addShield(Stage& stage) {
    Node& shield = stage.layer(Layer::Overlay).add(stage.content());
    shield.blockTouches();
    shield.setVisible(false);
    return shield;
}

}  // namespace

void SceneManager::Move::finish() {
    frames.cancel();
    if (arrive) std::exchange(arrive, nullptr)();
}

SceneManager::SceneManager(Stage& stage)
    : stage_(stage), sceneShield_(addShield(stage)), overlayShield_(addShield(stage)) {}

void SceneManager::define(std::string_view name, Factory factory) {
    factories_[std::string(name)] = std::move(factory);
}

Scene* SceneManager::find(std::string_view name) const {
    const auto found = loaded_.find(name);
    return found == loaded_.end() ? nullptr : found->second.scene.get();
}

void SceneManager::go(std::string_view name, SceneChange change) {
    if (!isDefined(name)) return logLine("there is no scene named '{}'", name);
    pending_.emplace_back([this, name = std::string(name), change = std::move(change)] { changeScene(name, change); });
}

void SceneManager::showOverlay(std::string_view name, Modality modality, SceneChange change) {
    if (!isDefined(name)) return logLine("there is no overlay named '{}'", name);
    pending_.emplace_back([this, name = std::string(name), modality, change = std::move(change)] {
        closeOverlay(Effect::None, 0ms);
        if (modality == Modality::Modal) withdrawInput();
        overlay_ = name;
        modality_ = modality;
        Scene& overlay = bringIn(name, Layer::Overlay, change.params);
        start(overlayMove_, change.effect, change.time, nullptr, &overlay, [&overlay] { overlay.onShown(); });
    });
}

void SceneManager::hideOverlay(Effect effect, Millis time) {
    pending_.emplace_back([this, effect, time] {
        if (!overlayLeaving_) closeOverlay(effect, time);
    });
}

void SceneManager::preload(std::string_view name) {
    if (isDefined(name)) pending_.emplace_back([this, name = std::string(name)] { load(name); });
}

void SceneManager::remove(std::string_view name) {
    pending_.emplace_back([this, name = std::string(name)] {
        if (name == current_ || name == overlay_) return;
        if (name == previous_ && sceneMove_.running()) {
            // It is still sliding out.
            sceneMove_.arrive = [this, name, arrive = std::move(sceneMove_.arrive)] {
                arrive();
                destroy(name);
            };
        } else {
            destroy(name);
        }
    });
}

void SceneManager::removeOthers() {
    for (const auto& [name, entry] : loaded_) {
        if (name != current_) remove(name);
    }
}

SceneManager::Entry& SceneManager::load(const std::string& name) {
    if (!loaded_.contains(name)) loaded_.emplace(name, Entry{factories_.at(name)()});
    return loaded_.at(name);
}

Scene& SceneManager::bringIn(const std::string& name, Layer layer, const SceneParams& params) {
    Entry& entry = load(name);
    Scene& scene = *entry.scene;
    scene.view().moveInto(stage_.layer(layer));
    scene.view().setVisible(true);
    poseViews(Effect::None, 1, nullptr, &scene.view());
    if (!std::exchange(entry.created, true)) scene.onCreate(params);
    scene.onWillShow(params);
    return scene;
}

void SceneManager::changeScene(const std::string& name, const SceneChange& change) {
    if (sceneMove_.running()) {
        sceneMove_.finish();
        return go(name, change);
    }
    withdrawInput();
    changeListeners_.notify();
    Scene* leaving = find(current_);
    if (name != current_) previous_ = current_;
    if (leaving) leaving->onWillLeave();
    current_ = name;
    closeOverlay(Effect::None, 0ms);

    const bool again = leaving && leaving == find(name);
    if (again) std::exchange(leaving, nullptr)->onLeft();
    Scene& arriving = bringIn(name, Layer::Scenes, change.params);
    start(sceneMove_, again ? Effect::None : change.effect, change.time, leaving, &arriving, [leaving, &arriving] {
        if (leaving) leaving->onLeft();
        arriving.onShown();
    });
}

void SceneManager::closeOverlay(Effect effect, Millis time) {
    overlayMove_.finish();
    Scene* const overlay = find(overlay_);
    if (!overlay) return;
    if (modality_ == Modality::Modal) withdrawInput();
    overlayLeaving_ = true;
    overlay->onWillLeave();
    start(overlayMove_, effect, time, overlay, nullptr, [this, overlay] {
        overlay->onLeft();
        overlayLeaving_ = false;
        destroy(std::exchange(overlay_, {}));
    });
}

void SceneManager::start(Move& move, Effect effect, Millis time, Scene* leaving, Scene* arriving, Action arrive) {
    Node* const from = leaving ? &leaving->view() : nullptr;
    Node* const to = arriving ? &arriving->view() : nullptr;
    move.arrive = [effect, from, to, arrive = std::move(arrive)] {
        poseViews(effect, 1, from, to);
        if (from) from->setVisible(false);
        arrive();
    };
    if (effect == Effect::None || time <= 1ms) return move.finish();

    poseViews(effect, 0, from, to);
    Timers& timers = stage_.timers();
    move.frames = timers.everyFrame([this, &move, &timers, effect, time, from, to, begun = timers.now()] {
        const float done = progress(timers.now() - begun, time);
        poseViews(effect, done, from, to);
        if (done < 1) return;
        move.frames.cancel();
        // By then it may have been cut short, and another be under way.
        pending_.emplace_front([&move] {
            if (!move.frames.active()) move.finish();
        });
    });
}

void SceneManager::destroy(const std::string& name) {
    const auto found = loaded_.find(name);
    if (found == loaded_.end()) return;
    if (found->second.created) found->second.scene->onDestroy();
    loaded_.extract(found);
}

void SceneManager::settle() {
    while (!pending_.empty()) {
        // What a step's life events ask for comes before the steps that were waiting.
        auto waiting = std::exchange(pending_, {});
        waiting.front()();
        std::move(std::next(waiting.begin()), waiting.end(), std::back_inserter(pending_));
    }
    updateShields();
}

void SceneManager::withdrawInput() {
    stage_.touches().cancelAll();
    stage_.keyboard().dismiss();
}

void SceneManager::updateShields() {
    sceneShield_.setVisible(!overlay_.empty() && modality_ == Modality::Modal);
    overlayShield_.setVisible(inTransition());
    overlayShield_.toFront();
}

bool SceneManager::dispatch(const KeyEvent& event) {
    if (inTransition()) return true;
    if (Scene* const overlay = find(overlay_)) {
        if (overlay->onKey(event) || modality_ == Modality::Modal) return true;
    }
    Scene* const scene = find(current_);
    return scene && scene->onKey(event);
}

void SceneManager::shutDown() {
    sceneMove_ = {};
    overlayMove_ = {};
    while (!loaded_.empty()) {
        loaded_.extract(loaded_.begin());
    }
    pending_.clear();
    stage_.destroyDiscarded();
}

}  // namespace quibbix
