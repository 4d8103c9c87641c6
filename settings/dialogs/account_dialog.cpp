#include "settings/dialogs/account_dialog.h"

namespace quibbix::settings {

AccountDialog::AccountDialog(Stage& stage, App& app, const AccountForm& form)
    : DialogBox(stage, app, form.title), form_(form) {
    if (form.warning) stackText(*form.warning, textSize_M);
    for (const AccountForm::Field& field : form.fields) {
        fields_.push_back(&stackField(field.label, field.kind));
    }
    stackButton(form.button, [this] { submit(); });
}

Entries AccountDialog::entries() const {
    Entries typed;
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        std::string& entry = typed.*form_.fields[index].entry;
        entry = fields_[index]->text();
        if (entry.empty()) typed.allFilled = false;
    }
    return typed;
}

void AccountDialog::submit() {
    const Entries typed = entries();
    for (const AccountForm::Check& check : form_.checks) {
        if (!check.passes(typed)) return app.showError(check.complaint);
    }
    form_.start(app, typed, whileAlive([this] { close(); }));
}

}  // namespace quibbix::settings
