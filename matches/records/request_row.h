#pragma once

#include <vector>

#include "matches/records/match_terms.h"

namespace quibbix::matches {

struct Invitee {
    std::string name;
    bool accepted = false;
};

/// A request for a match, sent or received.
struct RequestRow : MatchTerms {
    std::string AskTime;  ///< The server knows a multi-player request by it.
    Age age;

    // Multi-player.
    std::vector<Invitee> invited;
    bool Accepted = false;  ///< By the viewer.

    std::size_t acceptances() const;
    /// Its creator may start a multi-player game without those who have not answered.
    bool canBeStarted() const { return acceptances() >= 2; }
};

/// Without the records that have no sender or unplayable terms. Empty when the reply is no array.
std::vector<RequestRow> parseRequestRows(std::string_view reply);

/// The game that an accepted request became.
std::optional<std::int64_t> parseAcceptedGame(std::string_view reply);

}  // namespace quibbix::matches
