#pragma once

#include "matches/service/pending_rounds.h"

namespace quibbix::matches {

/// What the server says to the start of a round, or to its result.
enum class RoundVerdict {
    Unknown,
    Closed,     ///< It has this round already, or will never take it.
    Duplicate,  ///< The round was started before, so its letters are no secret.
    Succeeded,
};

struct StartRoundReply {
    RoundVerdict verdict = RoundVerdict::Unknown;
    std::optional<RoundName> round;
};

struct RoundUpdateReply {
    RoundVerdict verdict = RoundVerdict::Unknown;
    std::optional<RoundName> round;
    bool playedAll = false;
    bool gameOver = false;

    // Two players.
    bool opponentMayPlay = false;
    std::string ownTotal;
    std::string opponentTotal;
    std::string opponentName;
    std::string opponentId;
};

StartRoundReply parseStartRoundReply(std::string_view reply);
RoundUpdateReply parseRoundUpdateReply(std::string_view reply, MatchKind kind);

}  // namespace quibbix::matches
