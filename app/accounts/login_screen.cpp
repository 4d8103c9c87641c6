/*
 * Takes a username or mail with a password and hands them to logInWithPassword, or asks the server
 * to send a new password. Both actions read the same user field.
 */
#include "app/accounts/login_screen.h"

#include "app/accounts/login.h"
#include "app/state/validators.h"

namespace quibbix {

LoginScreen::LoginScreen(App& app) : FormScreen(app) {
    stackButton("Lost password", [this] { askForNewPassword(); });
    stackButton("Login", [this] { logIn(); });
    password_ = &stackField("Password", FieldKind::Secure);
    user_ = &stackField("Username / Mail");
}

void LoginScreen::logIn() {
    const std::string user = user_->text();
    // Either format will do, since the server gets both under the one name "user". The password is
    // not checked here.
    if (!testMail(user) && !testUsername(user)) return app.showError("Wrong mail/username format");
    // The reply may come after the screen has gone, so the hiding is bound to its life. onWillShow
    // makes the form visible again.
    logInWithPassword(app, user, password_->text(), whileAlive([this] { hideForm(); }));
}

void LoginScreen::askForNewPassword() {
    if (user_->text().empty()) return app.showError("You must enter your username or mail above.");
    // Captures the app and not the screen, so the answer can be shown after the player has left.
    const auto onReply = [&app = app](const Reply& reply) {
        if (reply.has("succed")) return app.showAlert("Succeeded", "A new password has been sent to your mail!");
        app.showError("Mail/Username does not exist in our database");
    };
    server.post("forgot_password.php", {{"user", user_->text()}, {"server", server.address()}}, onReply,
                {.waiting = Waiting::CornerSpinner, .tracked = true, .timeout = 10s});
}

}  // namespace quibbix
