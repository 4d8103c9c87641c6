#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/words/level_grid.h"

namespace quibbix {
class Fields;
}

namespace quibbix::matches {

/// One player's part in one round.
struct Play {
    bool played = false;
    std::int64_t points = 0;
    std::optional<std::string> layout;  ///< A `diceArray`, as JSON text.
};

/// What every player of a round starts it with.
struct RoundSetup {
    std::string Dices;
    std::optional<int> SpecialLevel;  ///< None for a normal round.
    std::optional<LevelGrid> ServerLevel;
};

struct NextRound {
    int number = 1;  ///< From 1.
    RoundSetup setup;
};

/// Points that no round can give count as 0.
Play parsePlay(const Fields& fields, std::string_view timeKey, std::string_view pointsKey, std::string_view layoutKey);

/// From the fields whose names end in `suffix`.
RoundSetup parseRoundSetup(const Fields& fields, const std::string& suffix = {});

}  // namespace quibbix::matches
