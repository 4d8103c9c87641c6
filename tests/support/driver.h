#pragma once

#include <stdexcept>

#include "platform/headless/headless.h"

namespace quibbix {

/// A command that cannot be carried out. Its text tells what the screen shows instead.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Works an app as a player would, and tells what the player sees. Only `wait` moves the clock.
class Driver : public Headless {
public:
    using Headless::Headless;

    const std::string& scene() const { return platform().scenes.currentName(); }
    const std::string& overlay() const { return platform().scenes.overlayName(); }
    const Alert* alert() const { return platform().alerts.top(); }
    std::vector<ScreenItem> items() const { return platform().stage.items(); }
    /// In drawing order.
    std::vector<std::string> texts() const;

    /// By text, image path or placeholder.
    bool sees(std::string_view name) const { return count(name) > 0; }
    std::size_t count(std::string_view name) const;
    /// The topmost of that name; an open alert's buttons come first.
    ScreenItem item(std::string_view name) const;

    void tap(std::string_view name) { tap(item(name).shown.centre()); }
    void tap(Point point);
    void touch(TouchPhase phase, int finger, Point point) { platform().touch(phase, finger, point); }
    /// Down, along in a few moves, and up; the finger comes to rest before it lifts.
    void drag(Point from, Point to);
    void type(std::string_view text);
    void press(Key key, bool shift = false);
    void back() { press(Key::Back); }
    void system(SystemEvent event) { platform().system(event); }
    void push(const PushPayload& payload) { platform().notify(payload); }
    void enter(std::string_view name, SceneParams params = {});
    void shot(const std::filesystem::path& file);

    /// The scene, the alert and the texts, in a line, for a failure's message.
    std::string summary() const;
};

}  // namespace quibbix
