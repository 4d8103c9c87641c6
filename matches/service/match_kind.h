#pragma once

#include <string>
#include <string_view>

namespace quibbix::matches {

enum class MatchKind { TwoPlayer, MultiPlayer };

/// That endpoint, or its multi-player twin.
inline std::string endpointFor(MatchKind kind, std::string_view endpoint) {
    return std::string(kind == MatchKind::MultiPlayer ? "multi_" : "").append(endpoint);
}

}  // namespace quibbix::matches
