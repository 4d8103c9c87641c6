#include "tests/support/phone.h"

#include <fmt/core.h>

namespace quibbix {

Home::Home(const PhoneSetup& setup) {
    const std::string base = setup.services.empty() ? "http://127.0.0.1:1" : setup.services;
    write("deployment.json",
          fmt::format(R"({{"server":"{0}/php","chartService":"{0}","pushService":"{1}","socialService":"{1}",)"
                      R"("device":{{"language":"{2}"{3}{4}}}}})",
                      base, setup.services, setup.language, setup.device.empty() ? "" : ",", setup.device));
}

void Phone::settle() {
    // The practice dialog and the finder act a moment after their tap.
    wait(120ms);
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
    text.empty() ? press(Key::Delete) : type(text);
    wait(250ms);
}

std::string Phone::takeAlert() {
    if (!alert()) return {};
    const Alert open = *alert();
    tap(open.buttons.front());
    return open.title + ": " + open.message;
}

void Phone::waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw DriverError("waited in vain in " + summary());
        platform().http.wait(5ms);
        wait(17ms);
    }
}

void ScriptedPhone::signIn() {
    state().currentUserData = {.UserId = "1",
                               .UserName = "alice",
                               .PersonalSecret = "s3cret",
                               .Mail = "alice@example.com",
                               .LanguageLocale = "en"};
    state().currentUser = state().currentUserData.UserId;
    state().personalSecret = state().currentUserData.PersonalSecret;
}

}  // namespace quibbix
