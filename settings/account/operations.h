#pragma once

#include "app/app.h"

namespace quibbix::settings {

// Texts are as typed. Each call sends a request of its own and returns at once; the reply may find the dialog closed,
// the screen gone or the player logged out. A social-only account has no password, and the one given is not used.

void changePassword(App& app, std::string_view oldPassword, std::string_view newPassword, Action closeDialog);
void changeUsername(App& app, const std::string& newName, std::string_view password);
void changeMail(App& app, std::string_view newMail, std::string_view password, Action closeDialog);
void addMailAndPassword(App& app, const std::string& mail, const std::string& password, Action closeDialog);
/// Ends in a logout, also when the deletion still waits for its mailed link.
void deleteAccount(App& app, std::string_view password);

void connectFacebook(App& app, Action rebuildMenu);
void disconnectFacebook(App& app, Action rebuildMenu);

void uploadLanguageLocale(App& app);

}  // namespace quibbix::settings
