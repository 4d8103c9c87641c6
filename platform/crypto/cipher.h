#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quibbix {

inline constexpr std::size_t cipherKeySize = 32;

/// AES-256-GCM: a random nonce, the ciphertext, the tag.
std::string encrypt(std::string_view key, std::string_view plain);

/// Nothing when the bytes were changed, or sealed with another key.
std::optional<std::string> decrypt(std::string_view key, std::string_view sealed);

}  // namespace quibbix
