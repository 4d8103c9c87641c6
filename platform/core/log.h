#pragma once

#include <cstdio>
#include <utility>

#include <fmt/core.h>

namespace quibbix {

/// One line on the console. Never a credential, a digest, a token or a request's body.
template <class... Arguments>
void logLine(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    std::fprintf(stderr, "quibbix: %s\n", fmt::format(format, std::forward<Arguments>(arguments)...).c_str());
}

}  // namespace quibbix
