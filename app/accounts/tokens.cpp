/*
 * Builds hashed tokens; makeSessionKey only chooses the text and leaves the hashing to makeToken.
 */
#include "app/accounts/tokens.h"

#include <fmt/core.h>

#include "platform/crypto/digest.h"

namespace quibbix {

std::string makeToken(App& app, std::string_view text) {
    // All but the last can be guessed.
    return sha256(fmt::format("{}{}{}", app.platform.random.between(0, 9'999'999), text, secureRandomBytes(32)));
}

// Takes currentUser as it is now, so call it after the user has been set.
std::string makeSessionKey(App& app) {
    const Clock& clock = app.platform.clock;
    return makeToken(app, fmt::format("{}{}{}", app.state.currentUser, clock.epochSeconds(), clock.processorSeconds()));
}

}  // namespace quibbix
