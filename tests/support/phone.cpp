/*
 * Writes the settings file a phone starts from, and builds longer steps out of the driver's taps,
 * keys and waits. `settle` lets a change of scene finish, and other steps call it after a tap so
 * that the next one meets a screen at rest.
 */
#include "tests/support/phone.h"

#include <fmt/format.h>

namespace quibbix {

Home::Home(const PhoneSetup& setup) {
    const std::string base = setup.services.empty() ? "http://127.0.0.1:1" : setup.services;
    // Doubled braces come out as single ones. The comma is added only when `setup.device` brings
    // further fields, so that the JSON stays valid without them.
    write("deployment.json",
          fmt::format(R"({{"server":"{0}/php","chartService":"{0}","pushService":"{1}","socialService":"{1}",)"
                      R"("device":{{"language":"{2}"{3}{4}}}}})",
                      base, setup.services, setup.language, setup.device.empty() ? "" : ",", setup.device));
}

void Phone::settle() {
    // The practice dialog and the finder act a moment after their tap.
    wait(120ms);
    // The loop also stops when the app is not in the foreground, so a transition may still be
    // under way on return.
    while (platform().scenes.inTransition() && platform().inForeground()) {
        wait(50ms);
    }
}

void Phone::choose(std::string_view name) {
    tap(name);
    settle();
}

void Phone::fill(Point field, std::string_view text) {
    tap(field);
    press(Key::SelectAll);
    // The old text is selected, so typing replaces it. An empty text has nothing to type and needs
    // the Delete key instead.
    text.empty() ? press(Key::Delete) : type(text);
    wait(250ms);
}

std::string Phone::takeAlert() {
    if (!alert()) return {};
    // A copy, because the tap may close the alert while its title and message are still needed for
    // the result.
    const Alert open = *alert();
    tap(open.buttons.front());
    return open.title + ": " + open.message;
}

void Phone::waitUntil(const std::function<bool()>& condition) {
    // The limit is 20 seconds of real time, while the app's own clock moves 17 ms a turn, so the
    // two can drift apart.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw DriverError("waited in vain in " + summary());
        platform().http.wait(5ms);
        wait(17ms);
    }
}

void Phone::flipSwitch() {
    const auto all = items();
    const auto found = std::ranges::find(all, ScreenItem::Kind::Switch, &ScreenItem::kind);
    if (found == all.end()) throw DriverError("there is no switch in " + summary());
    tap(found->shown.centre());
    settle();
}

void Phone::scrollTo(std::string_view label) {
    const Point table = app().layout.centre;
    // A row cut off by the table's edge does not count: with a box 44 high, 43.95 shown is enough
    // and 30 is not.
    const auto shows = [&] { return sees(label) && item(label).shown.height > item(label).box.height - 0.1F; };
    // One large turn goes the other way first, so that a label on either side can be found. After
    // 100 small turns the search ends without an error, even if the label is still not in view.
    if (!shows()) platform().wheel({table, 100});
    for (int turn = 0; turn < 100 && !shows(); ++turn) {
        platform().wheel({table, -1});
    }
}

std::string Phone::valueOf(std::string_view label) {
    scrollTo(label);
    const Rect row = item(label).box;
    for (const ScreenItem& other : items()) {
        // The value is the first text that starts further right and whose centre is less than 1
        // unit above or below the label's. Without one the result is empty.
        const bool beside = other.box.x > row.x && std::abs(other.box.centre().y - row.centre().y) < 1;
        if (beside && other.kind == ScreenItem::Kind::Text) return other.name;
    }
    return {};
}

std::string Phone::scoreBar() const {
    const Stage& stage = platform().stage;
    std::vector<std::string> figures;
    for (const ScreenItem& shown : stage.items(stage.layer(Layer::Overlay))) {
        // Only texts that parse as numbers are kept, so the overlay's other items drop out.
        if (parseNumber(shown.name)) figures.push_back(shown.name);
    }
    return fmt::to_string(fmt::join(figures, " "));
}

void ScriptedPhone::signIn() {
    state().currentUserData = {.UserId = "1",
                               .UserName = "alice",
                               .PersonalSecret = "s3cret",
                               .Mail = "alice@example.com",
                               .LanguageLocale = "en"};
    // Both are copied from the user data just set, so the three stay in agreement.
    state().currentUser = state().currentUserData.UserId;
    state().personalSecret = state().currentUserData.PersonalSecret;
}

}  // namespace quibbix
