#pragma once

#include "app/app.h"

namespace quibbix {

/// A one-time secret of 64 hex digits, hashed from a drawn number, the given text and secure random bytes.
std::string makeToken(App& app, std::string_view text);

/// A token from the user's id and the clocks: a session key, or the `secret` of a change that is confirmed by mail.
std::string makeSessionKey(App& app);

}  // namespace quibbix
