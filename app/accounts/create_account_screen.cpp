/*
 * Collects a username, a mail address and a password, checks them on the device and asks the
 * server for a new account. The button starts createAccount, which hashes and sends nothing until
 * findFault has no objection. The reply handler then turns the server's answer into an alert, and
 * only "succed" leads on to the second request, the one for the confirmation mail. After that,
 * finish empties the fields and returns to the start screen.
 */
#include "app/accounts/create_account_screen.h"

#include "app/accounts/login.h"
#include "app/accounts/tokens.h"
#include "app/state/validators.h"
#include "platform/crypto/digest.h"

namespace quibbix {
namespace {

// The first fault wins, so the order decides the message: an empty field is reported as empty, not
// as a malformed name or mail. If both the password and the mail fail, only the password is
// mentioned.
std::optional<TextKey> findFault(std::string_view userName, std::string_view mail, std::string_view password) {
    if (userName.empty() || mail.empty() || password.empty()) return TextKey("All three fields must be filled");
    if (!testPassword(password)) return TextKey("Password must be at least 6 characters long");
    if (!testUsername(userName)) return TextKey("Username must be 2 - 8 charaters long, just contain: a-z,A-Z,0-9");
    if (!testMail(mail)) return TextKey("Wrong mail format");
    return std::nullopt;
}

}  // namespace

CreateAccountScreen::CreateAccountScreen(App& app) : FormScreen(app) {
    // Stacked from the bottom up over the Back button of FormScreen, so the player reads Username,
    // E-mail, Password, Create account, Back from the top. Swapping these calls rearranges the
    // screen.
    stackButton("Create account", [this] { createAccount(); });
    password_ = &stackField("Password", FieldKind::Secure);
    mail_ = &stackField("E-mail");
    userName_ = &stackField("Username");
}

void CreateAccountScreen::createAccount() {
    const std::string userName = userName_->text();
    const std::string mail = mail_->text();
    app.platform.random.seed(app.platform.clock.epochSeconds());
    if (const auto fault = findFault(userName, mail, password_->text())) return app.showError(*fault);

    const std::string digest = sha256(password_->text());
    // Made once and copied into the handler, because the creation request and the mail request
    // must carry the same secret.
    const std::string secret = makeToken(app, userName + mail + digest);
    // An accepted account needs its mail, whether or not this screen is still there.
    const auto onReply = [&app = app, mail, secret, leave = whileAlive([this] { finish(); })](const Reply& reply) {
        // The first match ends the handling. If both the mail and the username are taken, only the
        // mail is named.
        if (reply.has("deprecated")) return refuseOldVersion(app);
        if (reply.has("mail")) return app.showError("Mail already exists");
        if (reply.has("username")) return app.showError("Username already exists");
        if (!reply.has("succed")) return app.showError("Unexpected error");
        app.showAlert("Succeeded",
                      "Succeeded to create new user, confirm creation email within 4 hours to proceed!\nNotice that it "
                      "is possible that the mail will land in your junk/spam folder!");
        app.server.post("send_mail.php", {{"secret", secret}, {"mail", mail}, {"server", app.server.address()}}, {});
        leave();
    };
    server.post(
        "creation_question.php",
        {{"mail", mail}, {"userName", userName}, {"version", version}, {"password", digest}, {"secret", secret}},
        onReply, {.waiting = Waiting::FullSpinner});
}

void CreateAccountScreen::finish() {
    for (TextField* field : {userName_, mail_, password_}) {
        field->setText({});
    }
    onBack();
}

}  // namespace quibbix
