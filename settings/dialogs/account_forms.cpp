#include "settings/dialogs/account_forms.h"

#include "app/state/validators.h"
#include "settings/account/operations.h"

namespace quibbix::settings {
namespace {

using enum FieldKind;
using Field = AccountForm::Field;
using Check = AccountForm::Check;

constexpr Field nameField{"New username", &Entries::name, Plain};
constexpr Field passwordField{"Password", &Entries::password, Secure};

constexpr Check bothFilled{[](const Entries& typed) { return typed.allFilled; }, "All fields must be filled"};
constexpr Check allThreeFilled{bothFilled.passes, "All three fields must be filled"};
constexpr Check repeated{[](const Entries& typed) { return typed.newPassword == typed.repetition; },
                         "Confirmation does not match new password"};
constexpr Check goodPassword{[](const Entries& typed) { return testPassword(typed.newPassword); },
                             "Password must be at least 6 characters long"};
constexpr Check goodName{[](const Entries& typed) { return testUsername(typed.name); },
                         "Username must be 2 - 8 charaters long, just contain: a-z,A-Z,0-9"};
constexpr Check goodMail{[](const Entries& typed) { return testMail(typed.mail); }, "Wrong mail format"};

// This dialog stays open after a change.
void startRenaming(App& app, const Entries& typed, const Action& /*closeDialog*/) {
    changeUsername(app, typed.name, typed.password);
}

// The logout takes this dialog away with the screen.
void startDeletion(App& app, const Entries& typed, const Action& /*closeDialog*/) {
    deleteAccount(app, typed.password);
}

}  // namespace

const AccountForm changeUsernameForm{
    .title = "Change username",
    .fields = {nameField, passwordField},
    .checks = {bothFilled, goodName},
    .button = "Change",
    .start = startRenaming,
};

const AccountForm changeSocialUsernameForm{
    .title = "Change username",
    .fields = {nameField},
    .checks = {goodName},
    .button = "Change",
    .start = startRenaming,
};

const AccountForm changePasswordForm{
    .title = "Change password",
    .fields = {{"Old password", &Entries::password, Secure},
               {"New password", &Entries::newPassword, Secure},
               {"New password again", &Entries::repetition, Secure}},
    .checks = {allThreeFilled, repeated, goodPassword},
    .button = "Change",
    .start = [](App& app, const Entries& typed,
                const Action& closeDialog) { changePassword(app, typed.password, typed.newPassword, closeDialog); },
};

const AccountForm changeMailForm{
    .title = "Change email",
    .fields = {{"New mail", &Entries::mail, Plain}, passwordField},
    .checks = {goodMail},
    .button = "Change",
    .start = [](App& app, const Entries& typed,
                const Action& closeDialog) { changeMail(app, typed.mail, typed.password, closeDialog); },
};

const AccountForm setMailAndPasswordForm{
    .title = "Set mail & password",
    .fields = {{"Mail", &Entries::mail, Plain},
               {"Password", &Entries::newPassword, Secure},
               {"Confirm password", &Entries::repetition, Secure}},
    .checks = {allThreeFilled, repeated, goodPassword, goodMail},
    .button = "Set",
    .start = [](App& app, const Entries& typed,
                const Action& closeDialog) { addMailAndPassword(app, typed.mail, typed.newPassword, closeDialog); },
};

const AccountForm deleteAccountForm{
    .title = "Delete user",
    .fields = {passwordField},
    .button = "Delete",
    .start = startDeletion,
};

const AccountForm deleteSocialAccountForm{
    .title = "Delete user",
    .warning = TextKey(
        "WARNING!\n\nPressing this button will immediately delete your account. \n\nThis procedure is not reversible!"),
    .button = "Delete",
    .start = startDeletion,
};

}  // namespace quibbix::settings
