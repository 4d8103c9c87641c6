#pragma once

#include <string>
#include <string_view>

namespace quibbix::devserver {

/// Secure random bytes, in lower-case hex.
std::string randomHex(std::size_t bytes);

/// Lower-case hex.
std::string sha256(std::string_view text);

/// Compares in a time that does not tell where the two differ.
bool sameSecret(std::string_view one, std::string_view other);

/// The form in which a password digest is stored: iterations, salt and hash, joined by "$".
std::string stretchPassword(std::string_view digest, int iterations);
bool matchesPassword(std::string_view digest, std::string_view stretched);

}  // namespace quibbix::devserver
