#pragma once

#include "tests/settings/settings_steps.h"

namespace quibbix::settings {

enum class Account { Password, Linked, SocialOnly };

/// Alice's phone, with the settings open.
class SettingsPhone : public ScriptedPhone {
public:
    explicit SettingsPhone(Account account = Account::Password) : ScriptedPhone({.services = "http://services.test"}) {
        settle();
        signIn();
        // Five characters are not yet an id, and one is not a mail address.
        state().currentUserData.FacebookId = account == Account::Password ? "12345" : "123456";
        if (account == Account::SocialOnly) state().currentUserData.Mail = "-";
        enter(scene::settings);
        net.forgetSent();
    }

    bool dialogIsOpen() const { return state().isShowingAlert; }

    /// Answers the oldest open request, and gives the alert that follows.
    std::string answer(std::string_view endpoint, std::string reply, int status = 200) {
        net.reply(endpoint, std::move(reply), status);
        settle();
        return takeAlert();
    }
};

}  // namespace quibbix::settings
