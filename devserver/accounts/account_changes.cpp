/*
 * Handles the account requests that take effect at once, without a mailed link. Each handler
 * authenticates the caller first and touches only what belongs to that user. A wrong password or a
 * taken name is told in the reply's text, while a deletion that has to go by mail is refused with
 * an exception.
 */
#include "devserver/accounts/users.h"
#include "devserver/core/secrets.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

Reply changePassword(const Call& call) {
    const Id user = authenticate(call);
    const std::string password = call.form.digest("newPass");
    // An account that has no password yet gets the same answer as a wrong one.
    if (!loadUser(call.db, user).has("password") || !knowsPassword(call, user)) return {"Wrong password"};
    call.db.run("UPDATE users SET password = ? WHERE id = ?",
                {stretchPassword(password, call.passwordIterations), user});
    return succeeded();
}

Reply changeUsername(const Call& call) {
    const Id user = authenticate(call);
    const std::string name = call.form.userName("newName");
    if (!knowsPassword(call, user)) return {"Wrong password"};
    // Finding the caller's own row is no duplicate, so the new name may be one that already leads
    // to this account.
    if (const auto holder = findUser(call.db, name); holder && holder->number("id") != user) return {"Duplicate"};
    call.db.run("UPDATE users SET name = ? WHERE id = ?", {name, user});
    return succeeded();
}

Reply setLocaleLanguage(const Call& call) {
    const Id user = authenticate(call);
    call.db.run("UPDATE users SET locale = ? WHERE id = ?", {call.form.oneOf("localeLang", {"en", "sv", "no"}), user});
    return succeeded();
}

Reply deleteAccountImmediately(const Call& call) {
    const Id user = authenticate(call);
    // Only an account without a password goes at once. The others must give theirs and follow a
    // mailed link, through askForDeletion.
    if (loadUser(call.db, user).has("password")) throw Refusal(Status::Forbidden, "the account is deleted by mail");
    deleteUser(call, user);
    return succeeded();
}

}  // namespace

void addAccountRoutes(Routes& routes) {
    routes.insert({
        {"POST /php/change_password.php", changePassword},
        {"POST /php/change_username.php", changeUsername},
        {"POST /php/set_locale_language.php", setLocaleLanguage},
        {"POST /php/delete_account_immediately.php", deleteAccountImmediately},
    });
}

}  // namespace quibbix::devserver
