#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/widgets/text_field.h"

namespace quibbix::settings {

/// What was typed into an account dialog. A text that the dialog has no field for is empty.
struct Entries {
    std::string name;
    std::string mail;
    std::string password;
    std::string newPassword;
    std::string repetition;
    bool allFilled = true;
};

/// What an account dialog asks for, what it accepts and what it sets off.
struct AccountForm {
    struct Field {
        TextKey label;
        std::string Entries::*entry;
        FieldKind kind;
    };
    struct Check {
        bool (*passes)(const Entries&);
        TextKey complaint;
    };

    TextKey title;
    std::optional<TextKey> warning;
    std::vector<Field> fields;
    std::vector<Check> checks;  ///< Only the first that fails is reported.
    TextKey button;
    void (*start)(App& app, const Entries& typed, const Action& closeDialog);
};

extern const AccountForm changeUsernameForm;
extern const AccountForm changeSocialUsernameForm;
extern const AccountForm changePasswordForm;
extern const AccountForm changeMailForm;
extern const AccountForm setMailAndPasswordForm;
extern const AccountForm deleteAccountForm;
extern const AccountForm deleteSocialAccountForm;

}  // namespace quibbix::settings
