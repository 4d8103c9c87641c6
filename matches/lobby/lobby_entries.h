#pragma once

#include <span>
#include <variant>

#include "matches/records/game_row.h"
#include "matches/records/request_row.h"

namespace quibbix::matches {

/// In the order of the screen. The first three make up the ready section.
enum class LobbyList { ReadyGames, IncomingRequests, SurrenderedGames, WaitingGames, OwnRequests };

struct LobbyEntry {
    LobbyList list{};
    std::variant<GameRow, RequestRow> record;

    const GameRow* game() const { return std::get_if<GameRow>(&record); }
    const RequestRow* request() const { return std::get_if<RequestRow>(&record); }
    const MatchTerms& terms() const {
        return std::visit([](const MatchTerms& terms) -> const MatchTerms& { return terms; }, record);
    }
    bool awaitsPlayer() const { return list < LobbyList::WaitingGames; }
};

/// Every game and request in its list, and all in the order of the screen.
std::vector<LobbyEntry> arrangeLobby(std::span<const GameRow> games, std::span<const RequestRow> requests,
                                     std::string_view user, bool showMulti);

}  // namespace quibbix::matches
