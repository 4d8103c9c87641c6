#pragma once

#include "app/app.h"
#include "matches/service/match_kind.h"

// Each kind of match has a queue file, in which a round waits from before it is posted until a reply names it.
namespace quibbix::matches {

struct PendingRound {
    std::string GameId;
    std::string UserId;
    int Round = 1;       ///< From 1.
    std::string String;  ///< The request's body, secret and all.
};

/// A round as a reply names it.
struct RoundName {
    double GameId = 0;
    double UserId = 0;
    double Round = 0;  ///< From 0.

    friend bool operator==(const RoundName&, const RoundName&) = default;
};

std::optional<RoundName> parseRoundName(const Fields& fields);

struct RoundQueue {
    std::vector<std::string> entries;  ///< The JSON text of each `PendingRound`, the oldest first.
    bool complete = true;              ///< False when the file could not be read, and may hold more.

    std::vector<std::string> bodies() const;
};

RoundQueue getUpdateRoundData(App& app, MatchKind kind);

/// These answer false when the file could not be written. What it lacks then waits in memory for the next write.
bool storeUpdateRoundData(App& app, MatchKind kind, const PendingRound& round);
bool removeUpdateRoundData(App& app, MatchKind kind, const std::optional<RoundName>& round);
bool storeUnsavedRounds(App& app, MatchKind kind);

}  // namespace quibbix::matches
