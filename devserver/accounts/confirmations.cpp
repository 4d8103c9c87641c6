/*
 * Keeps account changes in a table until the link mailed for them is followed. holdChange stores a
 * change, mailLink gives it a token and sends the mail, and followLink takes the row out and
 * applies it. Where the mail is asked for in a request of its own, heldChange finds the row again
 * by the phone's secret and the mail address. The table holds digests of the secret and the token,
 * so both are hashed before each lookup.
 */
#include "devserver/accounts/confirmations.h"

#include "devserver/accounts/users.h"
#include "devserver/core/secrets.h"

namespace quibbix::devserver {
namespace {

constexpr int linkHours = 4;

/// Returns what to tell the player.
const char* apply(const Call& call, const Row& held) {
    // The password was stretched by holdChange already, so it is copied as it is. Stretching it
    // again would make it match nothing.
    const auto setMailAndPassword = [&](Id user) {
        call.db.run("UPDATE users SET mail = ?, password = ? WHERE id = ?",
                    {held.text("mail"), held.text("password"), user});
    };
    const Id user = held.number("user");
    switch (static_cast<Change>(held.number("change"))) {
    case Change::NewAccount:
        // A new account has no user id until now, so the fresh one is used instead of the row's.
        setMailAndPassword(createUser(call, held.text("name")));
        return "Your account is ready. Go back to Quibbix and log in.";
    case Change::MailAndPassword:
        setMailAndPassword(user);
        return "You can now log in with your mail address and password.";
    case Change::NewPassword:
        // Clearing the session key as well means that a key set under the old password no longer
        // logs anyone in.
        call.db.run("UPDATE users SET password = ?, sessionKey = NULL WHERE id = ?", {held.text("password"), user});
        return "You can now log in with the password in the mail.";
    case Change::NewMail:
        call.db.run("UPDATE users SET mail = ? WHERE id = ?", {held.text("mail"), user});
        return "Your mail address has been changed.";
    case Change::Deletion:
        deleteUser(call, user);
        return "Your account has been deleted.";
    }
    throw std::logic_error("unknown kind of change");
}

}  // namespace

Id holdChange(const Call& call, const Confirmation& confirmation) {
    call.db.run("DELETE FROM confirmations WHERE expires < ?", {call.now});
    // Stays unset for a change without a password, so that an empty one is never stretched and
    // stored.
    Database::Value password;
    if (!confirmation.password.empty()) password = stretchPassword(confirmation.password, call.passwordIterations);
    return call.db.insert(
        "INSERT INTO confirmations (change, secret, user, name, mail, password, expires) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {static_cast<int>(confirmation.change), sha256(confirmation.secret), confirmation.user, confirmation.name,
         confirmation.mail, password, call.now + hours(linkHours)});
}

Id heldChange(const Call& call, Change change) {
    // A phone that asks twice with the same secret and address leaves two rows, and the newest
    // counts. Ids start above 0, so 0 means that no row matched.
    const Id held = call.db.number(
        "SELECT max(id) FROM confirmations WHERE change = ? AND secret = ? AND mail = ? AND expires >= ?",
        {static_cast<int>(change), sha256(call.form.digest("secret")), call.form.mail("mail"), call.now});
    if (held == 0) throw Refusal(Status::NotFound, "nothing waits to be confirmed with that token");
    return held;
}

void mailLink(const Call& call, Id confirmation, Mail mail) {
    const std::string token = randomHex(32);
    // Each call writes a new token over the last, so when a change is mailed twice only the latest
    // link works.
    call.db.run("UPDATE confirmations SET link = ? WHERE id = ?", {sha256(token), confirmation});
    mail.text += "\nThe link works once, for " + std::to_string(linkHours) + " hours.";
    mail.link = call.baseUrl + "/confirm?token=" + token;
    call.outbox.send(mail);
}

Reply followLink(const Call& call) {
    // Reading and deleting in one statement lets a token succeed only once. The row is taken
    // before the check for conflicts below, so a change turned down there has used up its link
    // too.
    const std::optional<Row> held = call.db.row("DELETE FROM confirmations WHERE link = ? AND expires >= ? RETURNING *",
                                                {sha256(call.form.text("token")), call.now});
    // Used, expired and unknown tokens all find no row and cannot be told apart here.
    if (!held) return {.body = "This link has expired, or has been used already.", .status = 410};
    // Asking reserves nothing, or a sign-up that is never confirmed would block a name.
    if (findUser(call.db, held->text("name")) || findUser(call.db, held->text("mail"))) {
        return {.body = "That name or mail address has been taken in the meantime.", .status = 409};
    }
    return {apply(call, *held)};
}

}  // namespace quibbix::devserver
