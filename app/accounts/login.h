#pragma once

#include "app/app.h"

// The three ways in. Each ends in the main menu, or tells the player why not.
namespace quibbix {

/// At start-up. Without a saved key, or with one that the server refuses, the start screen opens.
void logInWithSavedSession(App& app);

/// `onSuccess` runs just before the main menu opens.
void logInWithPassword(App& app, std::string_view user, std::string_view password, Action onSuccess);

/// With the id of `facebookResponse`. An id without an account is offered one.
void logInWithSocialId(App& app);

/// The answer to "deprecated": the start screen, and the advice to update.
void refuseOldVersion(App& app);

}  // namespace quibbix
