#pragma once

#include "app/state/state.h"
#include "matches/lobby/lobby_entries.h"

namespace quibbix::matches {

/// How near a player is to losing a match by inactivity.
enum class Warning { None, Yellow, Red, Flashing };

/// What a row of the main menu says.
struct RowContent {
    std::string name;
    std::string caption;
    std::string elapsed;
    bool isFriend = false;
    Warning warning = Warning::None;
};

RowContent describeRow(const LobbyEntry& entry, const State& state);

/// Empty for an unknown age.
std::string elapsedText(Age age, MenuLanguage language);
Warning inactivityWarning(const Standing& own, const Standing& other);
/// How many have yet to accept a multi-player request.
std::string waitingForPlayersText(const RequestRow& request, MenuLanguage language);

}  // namespace quibbix::matches
