#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/state/state.h"
#include "platform/storage/files.h"

namespace quibbix {

/// A stored value as text, whether it was stored as text or as a number.
std::optional<std::string> getSystemSettings(const Files& files, std::string_view key);

/// False when the file could not be written.
bool setSystemSettings(Files& files, std::string_view key, int value);
bool setSystemSettings(Files& files, std::string_view key, const std::string& value);

/// Stores the defaults that are missing and takes the device's options into the state.
void loadSystemSettings(Files& files, const Device& device, State& state);

}  // namespace quibbix
