#pragma once

#include <optional>
#include <string>

#include "platform/storage/files.h"

namespace quibbix {

/// What signs the player in at the next start. It is encrypted at rest.
struct SavedSession {
    std::string userName;
    std::string mail;  ///< Empty for an account that has none.
    std::string sessionKey;
};

namespace session {

/// Nothing is what a logout saves.
bool save(Files& files, const std::optional<SavedSession>& saved);
std::optional<SavedSession> load(const Files& files);

}  // namespace session
}  // namespace quibbix
