#pragma once

#include <string_view>

namespace quibbix {

bool testPassword(std::string_view text);
bool testUsername(std::string_view text);
/// True when a mail address stands anywhere in the text.
bool testMail(std::string_view text);

}  // namespace quibbix
