#pragma once

#include "settings/dialogs/account_forms.h"
#include "settings/dialogs/dialog_box.h"

namespace quibbix::settings {

/// Shows one of the account forms. It keeps what was typed until it closes.
class AccountDialog : public DialogBox {
public:
    AccountDialog(Stage& stage, App& app, const AccountForm& form);

private:
    Entries entries() const;
    void submit();

    const AccountForm& form_;
    std::vector<const TextField*> fields_;
};

}  // namespace quibbix::settings
