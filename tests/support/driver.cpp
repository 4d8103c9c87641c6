/*
 * Looks up what the screen shows by name and turns a player's actions into touches, keys and text
 * for the platform. Requests that cannot be met throw a `DriverError`, in several cases with
 * `summary` telling the state of the screen.
 */
#include "tests/support/driver.h"

#include <fmt/format.h>

#include "platform/display/easing.h"

namespace quibbix {

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    for (const ScreenItem& item : items()) {
        if (item.kind == ScreenItem::Kind::Text) found.push_back(item.name);
    }
    return found;
}

std::size_t Driver::count(std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::count(items(), name, &ScreenItem::name));
}

// Both lists are searched from the back, since what is drawn later lies on top. The alert layer
// goes first, so its button wins over an item of the same name elsewhere.
ScreenItem Driver::item(std::string_view name) const {
    const Stage& stage = platform().stage;
    for (const auto& candidates : {stage.items(stage.layer(Layer::Alerts)), items()}) {
        const auto found = std::ranges::find(candidates.rbegin(), candidates.rend(), name, &ScreenItem::name);
        if (found != candidates.rend()) return *found;
    }
    throw DriverError(fmt::format("nothing named '{}' in {}", name, summary()));
}

void Driver::tap(Point point) {
    touch(TouchPhase::Began, 1, point);
    touch(TouchPhase::Ended, 1, point);
}

void Driver::drag(Point from, Point to) {
    constexpr int moves = 4;
    touch(TouchPhase::Began, 1, from);
    for (int move = 1; move <= moves; ++move) {
        // From 0 to 100 the finger passes 25, 50, 75 and 100. The clock stands still during these
        // moves and runs only in the wait that follows.
        touch(TouchPhase::Moved, 1, mix(from, to, static_cast<float>(move) / moves));
    }
    wait(100ms);
    touch(TouchPhase::Ended, 1, to);
}

void Driver::type(std::string_view text) {
    if (!platform().type(text)) throw DriverError("no field has the focus in " + summary());
}

void Driver::press(Key key, bool shift) {
    platform().key({key, true, shift});
    platform().key({key, false, shift});
}

void Driver::enter(std::string_view name, SceneParams params) {
    // Checked before `go`, so that a mistyped name fails here with its own message.
    if (!platform().scenes.isDefined(name)) throw DriverError(fmt::format("there is no scene named '{}'", name));
    platform().scenes.go(name, {.params = std::move(params)});
    platform().settle();
}

void Driver::shot(const std::filesystem::path& file) {
    if (!draw().savePng(file)) throw DriverError("cannot write " + file.string());
}

// Gives, for example: scene 'Start', showing: Play | Help. An open alert's title and message come
// between the two parts.
std::string Driver::summary() const {
    const std::string alerted = alert() ? fmt::format(", alert '{}: {}'", alert()->title, alert()->message) : "";
    return fmt::format("scene '{}'{}, showing: {}", scene(), alerted, fmt::join(texts(), " | "));
}

}  // namespace quibbix
