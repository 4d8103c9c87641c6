#pragma once

#include <array>
#include <vector>

#include "matches/overview/round_records.h"
#include "matches/records/match_terms.h"

namespace quibbix::matches {

struct Contender {
    std::string PlayerId;
    std::string UserName;
    std::vector<Play> plays;  ///< One for each round, unless the reply fell short.

    /// By index from 0. A round that the reply left out is not played.
    Play play(std::size_t round) const { return round < plays.size() ? plays[round] : Play{}; }
    std::int64_t total() const;
};

/// A multi-player game as it stands.
struct PlayerRounds {
    std::vector<Contender> players;  ///< The leader first; equals keep the server's order.
    std::array<RoundSetup, multiplayerRounds> roundTable;

    /// 0 for somebody who is not in the game.
    std::size_t numOwnPlayedRounds(std::string_view viewer) const;
    std::size_t numAllOtherPlayed(std::string_view viewer) const;
    /// The game goes in step: a round opens when everybody has played the one before.
    std::optional<NextRound> nextRound(std::string_view viewer) const;
};

/// Nothing unless the reply is a list of players, each with a list of records.
std::optional<PlayerRounds> parsePlayerRounds(std::string_view reply);

}  // namespace quibbix::matches
