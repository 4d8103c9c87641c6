/*
 * Declares the sign-up form, which adds three fields and a button to FormScreen and handles that
 * button itself.
 */
#pragma once

#include "app/accounts/form_screen.h"

namespace quibbix {

/// `createAccount`
class CreateAccountScreen final : public FormScreen {
public:
    explicit CreateAccountScreen(App& app);

private:
    void createAccount();
    void finish();

    TextField* userName_ = nullptr;
    TextField* mail_ = nullptr;
    TextField* password_ = nullptr;
};

}  // namespace quibbix
