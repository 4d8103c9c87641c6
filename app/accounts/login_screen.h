/*
 * Declares the login form, whose two fields serve both the login and the lost-password request.
 */
#pragma once

#include "app/accounts/form_screen.h"

namespace quibbix {

/// `loginUser`
class LoginScreen final : public FormScreen {
public:
    explicit LoginScreen(App& app);

private:
    void logIn();
    void askForNewPassword();

    TextField* user_ = nullptr;
    TextField* password_ = nullptr;
};

}  // namespace quibbix
