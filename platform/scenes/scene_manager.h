#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/scenes/effect.h"
#include "platform/scenes/scene.h"

namespace quibbix {

struct SceneChange {
    Effect effect = Effect::None;
    Millis time{};
    SceneParams params;
};

enum class Modality { Modal, TouchesPass };

/// Named scenes, one of them current, and at most one overlay above it. Changes and removals are carried out in the
/// order asked for, after the running event; a change that comes during a transition ends that transition first.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Stage& stage);

    void define(std::string_view name, Factory factory);
    bool isDefined(std::string_view name) const { return factories_.contains(name); }

    /// Takes the overlay away. Entering the current scene lets it leave and come again, without an effect.
    void go(std::string_view name, SceneChange change = {});
    /// Takes the place of the overlay that is open.
    void showOverlay(std::string_view name, Modality modality, SceneChange change = {});
    /// The overlay is destroyed once it has gone.
    void hideOverlay(Effect effect = Effect::None, Millis time = 0ms);

    /// Constructs a scene ahead of its entry.
    void preload(std::string_view name);
    /// The current scene is never removed.
    void remove(std::string_view name);
    void removeOthers();

    /// A scene is current from the moment it is about to be shown. Empty when there is none.
    const std::string& currentName() const { return current_; }
    const std::string& previousName() const { return previous_; }
    const std::string& overlayName() const { return overlay_; }
    bool inTransition() const { return sceneMove_.running() || overlayMove_.running(); }

    /// The scene of that name, as the given class or interface, if it is loaded.
    template <class As>
    As* loaded(std::string_view name) const {
        return dynamic_cast<As*>(find(name));
    }

    /// The same, only while it is the current scene.
    template <class As>
    As* current(std::string_view name) const {
        return name == current_ ? loaded<As>(name) : nullptr;
    }

    /// Hears of each change of the current scene, before the old one is told.
    Subscription onChange(Action listener) { return changeListeners_.add(std::move(listener)); }

    // For the platform.
    bool dispatch(const KeyEvent& event);
    void settle();
    /// Drops every scene without its life events, as the end of the process does.
    void shutDown();

private:
    struct Move {
        Subscription frames;
        Action arrive;

        bool running() const { return arrive != nullptr; }
        void finish();
    };

    struct Entry {
        std::unique_ptr<Scene> scene;
        bool created = false;
    };

    Scene* find(std::string_view name) const;
    Entry& load(const std::string& name);
    Scene& bringIn(const std::string& name, Layer layer, const SceneParams& params);
    void start(Move& move, Effect effect, Millis time, Scene* leaving, Scene* arriving, Action arrive);
    void changeScene(const std::string& name, const SceneChange& change);
    void closeOverlay(Effect effect, Millis time);
    void destroy(const std::string& name);
    void withdrawInput();
    void updateShields();

    Stage& stage_;
    Node& sceneShield_;
    Node& overlayShield_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, Entry, std::less<>> loaded_;
    std::string current_;
    std::string previous_;
    std::string overlay_;
    Modality modality_ = Modality::Modal;
    bool overlayLeaving_ = false;
    Move sceneMove_;
    Move overlayMove_;
    std::deque<Action> pending_;
    Listeners<void()> changeListeners_;
};

}  // namespace quibbix
