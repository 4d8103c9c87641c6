#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/net/http.h"
#include "platform/plugins/plugins.h"
#include "platform/scenes/scene_manager.h"
#include "platform/storage/files.h"
#include "platform/system/deployment.h"
#include "platform/system/random.h"
#include "platform/widgets/alerts.h"

namespace quibbix {

/// The parts that differ between a window, the driver and a test.
struct Host {
    const Deployment& deployment;
    const Clock& clock;
    Graphics& graphics;
    Http& http;
    Disk& disk;
    Audio& audio;
    Shell& shell;
};

/// All that a phone gives an app. Its host feeds it events, one at a time.
class Platform {
public:
    explicit Platform(const Host& host);

    const Deployment& deployment;
    const Device& device;
    const Clock& clock;
    Http& http;
    Audio& audio;
    Shell& shell;
    Files files;
    Random random;
    Timers timers;
    Stage stage;
    SceneManager scenes;
    Alerts alerts;
    std::unique_ptr<PushPlugin> push;
    std::unique_ptr<SocialPlugin> social;
    std::unique_ptr<AdsPlugin> ads;

    Subscription onSystemEvent(std::function<void(SystemEvent)> listener) {
        return systemListeners_.add(std::move(listener));
    }

    /// Starts the push plug-in. The listener stays for the life of the app.
    void listenForPushes(PushListener& listener);
    bool inForeground() const { return inForeground_; }

    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // For the host.
    void touch(TouchPhase phase, int finger, Point point);
    void wheel(const Wheel& wheel);
    void key(const KeyEvent& event);
    /// False when no field takes it.
    bool type(std::string_view text);
    void system(SystemEvent event);
    void notify(const PushPayload& payload);
    /// Runs the handlers of the replies that are in.
    void deliverReplies();
    /// Runs the timers that are due, then the per-frame callbacks.
    void advance();
    /// Carries out what the last event left for afterwards: scene changes and removals.
    void settle();

private:
    Listeners<void(SystemEvent)> systemListeners_;
    PushListener* pushListener_ = nullptr;
    bool inForeground_ = true;
    bool exitRequested_ = false;
};

/// The app, as its host sees it: made on a platform, and destroyed before it.
class Application {
public:
    virtual ~Application() = default;
};

using ApplicationFactory = std::function<std::unique_ptr<Application>(Platform&)>;

}  // namespace quibbix
