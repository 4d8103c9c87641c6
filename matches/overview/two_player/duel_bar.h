#pragma once

#include <cstdint>
#include <optional>

#include "platform/display/node.h"

namespace quibbix::matches {

/// Two scores against each other. One that is not known yet shows as "?".
struct Duel {
    std::optional<std::int64_t> own;
    std::optional<std::int64_t> other;

    /// The fraction of the bar that is green.
    float ownShare() const;
};

void drawDuelBar(Node& parent, const Rect& bar, const Duel& duel, float fontSize);

}  // namespace quibbix::matches
