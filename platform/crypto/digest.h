#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quibbix {

std::string toHex(std::string_view bytes);

/// Digests, as lower-case hex.
std::string sha256(std::string_view bytes);
std::string md5(std::string_view bytes);

std::string secureRandomBytes(std::size_t count);

}  // namespace quibbix
