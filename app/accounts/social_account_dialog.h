#pragma once

#include "app/ui/dialog.h"

namespace quibbix {

/// Asks for a user name, makes an account for the social id with it, and logs in.
class SocialAccountDialog : public Dialog {
public:
    SocialAccountDialog(Stage& stage, App& app);

private:
    void createAccount(const std::string& userName);
};

}  // namespace quibbix
