/*
 * Lets a test play the social service: calls from the app are noted as text, and the listener
 * handed over at login is kept for the test to call. The app must have logged in after install
 * before openSession or answer is used.
 */
#pragma once

#include "tests/support/phone.h"

namespace quibbix {

/// A social plug-in whose events the test sends.
struct FakeSocial final : SocialPlugin {
    static FakeSocial& install(Phone& phone) {
        phone.platform().social = std::make_unique<FakeSocial>();
        return static_cast<FakeSocial&>(*phone.platform().social);
    }

    void login(const std::string&, Listener given, const std::vector<std::string>&) override {
        listener = std::move(given);
        calls.emplace_back("login");
    }
    void logout() override { calls.emplace_back("logout"); }
    void request(std::string_view path) override { calls.emplace_back(path); }
    void showDialog(std::string_view name, const Form& form) override {
        // Noted as name?form, so a test can match the encoded fields.
        calls.push_back(std::string(name) + '?' + encodeForm(form));
    }

    void openSession() const { listener({.token = "t0ken"}); }
    void answer(std::string response) const {
        listener({.type = SocialEvent::Type::Request, .response = std::move(response)});
    }

    Listener listener;
    std::vector<std::string> calls;
};

}  // namespace quibbix
