/*
 * Answers the requests for account changes that wait for a mailed link, and sends invitations. A
 * new account, or a mail address and password added to an existing one, takes two requests: the
 * first holds the change under the phone's secret, and the second finds it by that secret and
 * address and mails the link. A forgotten password, a new address and a deletion are held and
 * mailed in one request. The change itself is made by followLink, which is routed here as well.
 */
#include "devserver/accounts/confirmations.h"
#include "devserver/accounts/users.h"
#include "devserver/core/secrets.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

Reply askForAccount(const Call& call) {
    if (isDeprecated(call)) return {"deprecated"};
    const std::string name = call.form.userName("userName");
    const std::string mail = call.form.mail("mail");
    const Confirmation account{.change = Change::NewAccount,
                               .name = name,
                               .mail = mail,
                               .password = call.form.digest("password"),
                               .secret = call.form.digest("secret")};
    // The address is looked up first, so when both are taken the phone hears "mail". Nothing is
    // reserved, and followLink looks both up again.
    if (findUser(call.db, mail)) return {"mail"};
    if (findUser(call.db, name)) return {"username"};
    holdChange(call, account);
    return succeeded();
}

Reply sendAccountMail(const Call& call) {
    // heldChange matches the address too, so the mail can only go to the one that the change was
    // asked for with.
    mailLink(call, heldChange(call, Change::NewAccount),
             {call.form.mail("mail"), "Welcome to Quibbix", "Follow the link to confirm your new account."});
    return succeeded();
}

// Anyone can ask, so the old password stays until the owner of the mailbox follows the link.
Reply forgotPassword(const Call& call) {
    const std::optional<Row> user = findUser(call.db, call.form.text("user"));
    // An unknown user and an account without a mail address get the same answer.
    if (!user || !user->has("mail")) return {"unknown"};
    const std::string password = randomHex(6);
    // The phone sends passwords as digests, so the plain one is hashed here to match what it will
    // send at login, and holdChange then stretches that. The returned id goes straight to
    // mailLink, so no secret is needed to find the row.
    const Id held =
        holdChange(call, {.change = Change::NewPassword, .user = user->number("id"), .password = sha256(password)});
    mailLink(call, held,
             {user->text("mail"), "Your new Quibbix password",
              "New password: " + password + "\nIt replaces the old one when you follow the link."});
    return succeeded();
}

/// Refuses the request for an account that has only the social network to log in by.
std::string mailAddress(const Call& call, Id user) {
    const Row account = loadUser(call.db, user);
    if (!account.has("mail")) throw Refusal(Status::Forbidden, "the account has no mail address");
    return account.text("mail");
}

Reply changeMail(const Call& call) {
    const Id user = authenticate(call);
    const std::string mail = call.form.mail("newMail");
    const Confirmation change{
        .change = Change::NewMail, .user = user, .mail = mail, .secret = call.form.digest("secret")};
    // The password is checked before the address, so a wrong one is reported even if the address
    // is taken as well.
    if (!knowsPassword(call, user)) return {"wrong password"};
    if (findUser(call.db, mail)) return {"duplicate mail"};
    // The link goes to the present address and the new one appears only in the text, so the owner
    // of the old mailbox has to agree. An account without an address is refused by mailAddress.
    mailLink(
        call, holdChange(call, change),
        {mailAddress(call, user), "Your new mail address", "Follow the link to change your address to " + mail + "."});
    return succeeded();
}

Reply askForMailAndPassword(const Call& call) {
    const Id user = authenticate(call);
    const std::string mail = call.form.mail("mail");
    const Confirmation change{.change = Change::MailAndPassword,
                              .user = user,
                              .mail = mail,
                              .password = call.form.digest("pass"),
                              .secret = call.form.digest("secret")};
    if (findUser(call.db, mail)) return {"duplicate mail"};
    // This adds a first password only. An account that has one uses changePassword, which asks for
    // the old one.
    if (loadUser(call.db, user).has("password")) throw Refusal(Status::Forbidden, "the account has a password already");
    // The id is dropped because sendMailAndPasswordMail finds the row by secret and address.
    holdChange(call, change);
    return succeeded();
}

Reply sendMailAndPasswordMail(const Call& call) {
    // No login is asked for here: the secret and the address must match a change that was held for
    // an authenticated user.
    mailLink(
        call, heldChange(call, Change::MailAndPassword),
        {call.form.mail("mail"), "Your mail address and password", "Follow the link to add them to your account."});
    return succeeded();
}

Reply askForDeletion(const Call& call) {
    const Id user = authenticate(call);
    const Confirmation deletion{.change = Change::Deletion, .user = user, .secret = call.form.digest("secret")};
    // Deletion needs both the password now and the mailbox later, since the link goes to the
    // address on the account.
    if (!knowsPassword(call, user)) return {"Wrong password"};
    mailLink(
        call, holdChange(call, deletion),
        {mailAddress(call, user), "Delete your Quibbix account", "Follow the link to delete your account for good."});
    return succeeded();
}

Reply sendInvitation(const Call& call) {
    // The name is read from the authenticated account and not from the form, so nobody can invite
    // in another player's name.
    const std::string name = loadUser(call.db, authenticate(call, "user")).text("name");
    call.outbox.send(
        {call.form.mail("mail"), "Play Quibbix with me!", "Challenge me in Quibbix. My username is '" + name + "'."});
    return succeeded();
}

}  // namespace

void addMailRoutes(Routes& routes) {
    // followLink is the only GET, because a link in a mail is opened by a browser.
    routes.insert({
        {"POST /php/creation_question.php", askForAccount},
        {"POST /php/send_mail.php", sendAccountMail},
        {"POST /php/forgot_password.php", forgotPassword},
        {"POST /php/change_mail.php", changeMail},
        {"POST /php/add_mail_and_password_question.php", askForMailAndPassword},
        {"POST /php/send_add_password_mail.php", sendMailAndPasswordMail},
        {"POST /php/delete_user.php", askForDeletion},
        {"POST /php/send_mail_invite.php", sendInvitation},
        {"GET /confirm", followLink},
    });
}

}  // namespace quibbix::devserver
