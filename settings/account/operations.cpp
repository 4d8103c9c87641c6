#include "settings/account/operations.h"

#include "app/accounts/tokens.h"
#include "app/device/session.h"
#include "app/services/score_bar.h"
#include "platform/crypto/digest.h"
#include "settings/account/logout.h"
#include "settings/account/verdicts.h"

namespace quibbix::settings {
namespace {

using enum Outcome;

SocialUser socialUser(const App& app) {
    return app.state.facebookResponse.value_or(SocialUser{});
}

std::string thisAccount(const App& app) {
    return app.state.currentUserData.UserName + ")!";
}

std::string bothAccounts(const App& app) {
    return socialUser(app).name.value_or("N/A") + app.tr("' is now connected to this Quibbix account (") +
           thisAccount(app);
}

// The server spells its markers this way, and not the same way twice.
constexpr Verdict mailTaken{"duplicate mail", Refused, "Mail already exists"};
constexpr Verdict mailOnItsWay{
    "succed", Done, "An mail will be sent to your current mail to confirm your change. Time limit is 4 hours."};

const Verdicts passwordChange{
    {"Wrong", Refused, "Password was not correct"},
    {"", Done, "Your password has successfully been changed"},
};
const Verdicts nameChange{
    {"Wrong", Refused, "Password was not correct"},
    {"Duplicate", Refused, "Username already in use"},
    {"", Done, "Your username has successfully been changed"},
};
const Verdicts mailChange{mailTaken, {"wrong password", Refused, "Wrong password!"}, mailOnItsWay};
const Verdicts mailAddition{mailTaken, mailOnItsWay};
const Verdicts mailedDeletion{
    {"Wrong", Refused, "Wrong password!"},
    {"succed", Done,
     "An mail will be sent to your current mail to confirm your account delete. Time limit is 4 hours."},
};
const Verdicts immediateDeletion{
    {"succed", Done, "You account was successfully deleted. Feel free to create a new account!"},
};
const Verdicts linking{
    {"succed", Done, "The facebook account '", bothAccounts},
    {"exists", Refused, "Another Quibbix account is already connected to this facebook account!"},
};
const Verdicts unlinking{
    {"succed", Done, "Facebook is now disconnected from this Quibbix account (", thisAccount},
};

/// The credentials with the digest of a password between them, and then the given fields.
Form signedWithPassword(const App& app, std::string_view key, std::string_view password, const Form& rest) {
    Form form = app.server.signedForm(rest);
    form.insert(form.begin() + 1, {key, sha256(password)});
    return form;
}

void adoptName(App& app, const std::string& name) {
    app.state.currentUserData.UserName = name;
    if (auto savedSession = session::load(app.platform.files)) {
        savedSession->userName = name;
        session::save(app.platform.files, savedSession);
    }
}

}  // namespace

void changePassword(App& app, std::string_view oldPassword, std::string_view newPassword, Action closeDialog) {
    app.server.post("change_password.php",
                    signedWithPassword(app, "oldPass", oldPassword, {{"newPass", sha256(newPassword)}}),
                    announce(app, passwordChange, std::move(closeDialog)));
}

void changeUsername(App& app, const std::string& newName, std::string_view password) {
    const Form body = app.state.pureFacebook ? app.server.signedForm({{"oldPass", ""}, {"newName", newName}})
                                             : signedWithPassword(app, "oldPass", password, {{"newName", newName}});
    app.server.post("change_username.php", body,
                    announce(app, nameChange, whileSignedIn(app, [&app, newName] { adoptName(app, newName); })));
}

void changeMail(App& app, std::string_view newMail, std::string_view password, Action closeDialog) {
    const Form change{{"newMail", newMail}, {"secret", makeSessionKey(app)}, {"server", app.server.address()}};
    app.server.post("change_mail.php", signedWithPassword(app, "oldPass", password, change),
                    announce(app, mailChange, std::move(closeDialog)));
}

void addMailAndPassword(App& app, const std::string& mail, const std::string& password, Action closeDialog) {
    const std::string secret = makeToken(app, password + mail + password);
    const auto sendMail = [&app, mail, secret, closeDialog = std::move(closeDialog)] {
        app.server.post("send_add_password_mail.php",
                        {{"secret", secret}, {"mail", mail}, {"server", app.server.address()}}, {});
        closeDialog();
    };
    const Form addition{{"mail", mail}, {"secret", secret}, {"userName", app.state.currentUserData.UserName}};
    app.server.post("add_mail_and_password_question.php", signedWithPassword(app, "pass", password, addition),
                    announce(app, mailAddition, sendMail));
}

void deleteAccount(App& app, std::string_view password) {
    const Action logOut = whileSignedIn(app, [&app] { logOutUser(app); });
    if (app.state.pureFacebook) {
        return app.server.post("delete_account_immediately.php", app.server.signedForm(),
                               announce(app, immediateDeletion, logOut));
    }
    const Form link{{"secret", makeSessionKey(app)}, {"server", app.server.address()}};
    app.server.post("delete_user.php", signedWithPassword(app, "oldPass", password, link),
                    announce(app, mailedDeletion, logOut));
}

void connectFacebook(App& app, Action rebuildMenu) {
    const auto link = [&app, rebuildMenu = std::move(rebuildMenu)] {
        app.state.hasFacebook = true;
        app.state.currentUserData.FacebookId = socialUser(app).id;
        updateSb(app);
        rebuildMenu();
    };
    ReplyHandler connectFacebookListener = announce(app, linking, whileSignedIn(app, link));
    app.state.facebookMode = FacebookMode::SettingsConnect;
    app.facebookFunction.connect(std::move(connectFacebookListener));
}

void disconnectFacebook(App& app, Action rebuildMenu) {
    const auto unlink = [&app, rebuildMenu = std::move(rebuildMenu)] {
        app.state.hasFacebook = false;
        app.state.notFacebookNow = true;
        app.facebookFunction.logout();
        app.state.currentUserData.FacebookId.clear();
        rebuildMenu();
    };
    app.server.post("disconnect_account_to_facebook.php", app.server.signedForm(),
                    announce(app, unlinking, whileSignedIn(app, unlink)));
}

void uploadLanguageLocale(App& app) {
    if (!app.state.signedIn()) return;
    app.server.tell("set_locale_language.php",
                    app.server.signedForm({{"localeLang", app.state.currentUserData.LanguageLocale}}));
}

}  // namespace quibbix::settings
