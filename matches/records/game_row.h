#pragma once

#include <cstdint>
#include <vector>

#include "matches/records/match_terms.h"

namespace quibbix::matches {

/// How one side of a two-player match stands.
struct Standing {
    Age LastActivity;
    std::int64_t PlayedRounds = 0;
    bool History = false;  ///< This side has left the match.
    bool Finished = true;
    std::int64_t FinishedScore = 0;  ///< These two come only with the history.
    bool Won = false;
};

/// A running or finished game.
struct GameRow : MatchTerms {
    std::string GameId;
    std::int64_t gameNumber = 0;  ///< The id, for comparing.
    std::string EndTime;          ///< A server datetime, which sorts as text.

    // Two players.
    Standing player;
    Standing opponent;
    bool OrderCol = false;  ///< The server holds that the viewer has nothing to play.

    // Multi-player.
    Age LastActivity;
    std::int64_t PlayedRounds = 0;
    std::int64_t MIN = 0;  ///< The fewest rounds that any player has played.

    const Standing& standing(Side side) const { return side == Side::Player ? player : opponent; }

    /// Either side has left.
    bool isDeserted() const { return player.History || opponent.History; }
    /// One side has left while the other still has rounds to play.
    bool isSurrendered() const;
    /// The user has played more rounds than somebody else has, or all those of a multi-player game.
    bool keepsWaiting(std::string_view user) const;
};

/// Without the records that have no id or unplayable terms. Empty when the reply is no array.
std::vector<GameRow> parseGameRows(std::string_view reply);

}  // namespace quibbix::matches
