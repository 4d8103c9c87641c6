#pragma once

#include <span>
#include <vector>

#include "matches/overview/round_records.h"
#include "matches/records/match_terms.h"

namespace quibbix::matches {

/// A round of a two-player match.
struct RoundRow {
    Play player;
    Play opponent;
    RoundSetup setup;

    const Play& of(Side side) const { return side == Side::Player ? player : opponent; }
};

/// Empty unless the reply is a list of rounds. A round's place is its number, so one bad record spoils them all.
std::vector<RoundRow> parseRoundRows(std::string_view reply);

/// From 1. Nobody gets more than one round ahead.
std::optional<int> nextPlayableRound(std::span<const RoundRow> rounds, Side viewer);
bool isFinished(std::span<const RoundRow> rounds);
std::int64_t totalOf(std::span<const RoundRow> rounds, Side side);

}  // namespace quibbix::matches
