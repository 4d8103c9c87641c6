/*
 * Turns one line of JSON into one call on the driver and reports the screen that results. The "do"
 * entry picks the action, whose arguments are read from the same object only when it runs. A
 * failed command still gets an answer with the error and the screen as it stands, so whoever sends
 * the commands can go on from there.
 */
#include "tests/support/commands.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace quibbix {
namespace {

using Json = nlohmann::ordered_json;

template <class Value>
Value choice(const Json& command, const char* key, const std::map<std::string, Value>& choices) {
    // A missing key or a value that is no text throws a JSON exception here, which runCommand()
    // reports like an unknown choice.
    const auto found = choices.find(command.at(key));
    if (found == choices.end()) throw DriverError(std::string("unknown ") + key + ' ' + command.at(key).dump());
    // The result is a copy because callers may pass a map that lives only for the call.
    return found->second;
}

void carryOut(Driver& driver, const Json& command) {
    // These helpers read their arguments when called, so a command needs only the entries that its
    // own action uses.
    const auto text = [&](const char* key) { return command.at(key).get<std::string>(); };
    const auto point = [&] { return Point{command.at("x"), command.at("y")}; };
    const auto phase = [&] {
        using enum TouchPhase;
        return choice<TouchPhase>(command, "phase",
                                  {{"began", Began}, {"moved", Moved}, {"ended", Ended}, {"cancelled", Cancelled}});
    };
    const auto event = [&] {
        using enum SystemEvent;
        return choice<SystemEvent>(command, "event", {{"suspend", Suspend}, {"resume", Resume}, {"exit", Exit}});
    };
    const std::map<std::string, Action> actions{
        {"look", [] {}},
        {"wait", [&] { driver.wait(Millis(command.at("ms").get<int>())); }},
        {"tap", [&] { command.contains("on") ? driver.tap(text("on")) : driver.tap(point()); }},
        {"touch", [&] { driver.touch(phase(), command.value("finger", 1), point()); }},
        {"type", [&] { driver.type(text("text")); }},
        {"back", [&] { driver.back(); }},
        {"system", [&] { driver.system(event()); }},
        {"push",
         [&] {
             driver.push(PushPayload{command.value("action", ""), command.value("message", "")});
         }},
        {"enter", [&] { driver.enter(text("scene")); }},
        {"shot", [&] { driver.shot(text("file")); }},
    };
    choice(command, "do", actions)();
}

Json nameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

Json describe(const ScreenItem& item) {
    // The kind is used as an index, so this order must match that of ScreenItem::Kind. A switch
    // reports its on state in place of a name.
    constexpr std::array keys{"image", "text", "field", "switch"};
    const auto [x, y, width, height] = item.box;
    return {{keys[static_cast<std::size_t>(item.kind)],
             item.kind == ScreenItem::Kind::Switch ? Json(item.on) : Json(item.name)},
            {"box", {std::lround(x), std::lround(y), std::lround(width), std::lround(height)}}};
}

void describeScreen(const Driver& driver, Json& answer) {
    const Rect content = driver.platform().stage.content();
    answer["scene"] = nameOrNull(driver.scene());
    answer["overlay"] = nameOrNull(driver.overlay());
    answer["content"] = {std::lround(content.width), std::lround(content.height)};
    // Setting null first keeps the entry in the answer, and in the same position, when no alert is
    // up.
    answer["alert"] = nullptr;
    if (const Alert* alert = driver.alert()) {
        answer["alert"] = {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
    }
    answer["items"] = Json::array();
    for (const ScreenItem& item : driver.items()) {
        answer["items"].push_back(describe(item));
    }
}

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        carryOut(driver, Json::parse(line));
    } catch (const DriverError& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    } catch (const Json::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This stays outside the try block so that a refused command is answered with the screen too.
    describeScreen(driver, answer);
    // An indent of -1 keeps the answer on one line, and bytes that are not valid UTF-8 are
    // replaced instead of throwing.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quibbix
