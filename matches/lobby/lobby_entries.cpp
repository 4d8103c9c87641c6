/*
 * Sorts games and requests into the lobby's lists and puts all entries in one order. `listOf`
 * chooses the list, and `placeOf` turns an entry into a key that compares by list first, so the
 * order of the `LobbyList` values is the order of the lists.
 */
#include "matches/lobby/lobby_entries.h"

#include <algorithm>
#include <tuple>

namespace quibbix::matches {
namespace {

// Surrender is tested first, so a surrendered game is never listed as waiting or ready.
LobbyList listOf(const GameRow& game, std::string_view user) {
    if (game.isSurrendered()) return LobbyList::SurrenderedGames;
    return game.keepsWaiting(user) ? LobbyList::WaitingGames : LobbyList::ReadyGames;
}

LobbyList listOf(const RequestRow& request, std::string_view user) {
    return request.PlayerId == user || request.Accepted ? LobbyList::OwnRequests : LobbyList::IncomingRequests;
}

/// Within a list the newest come first and those of unknown age last, but multi-player games go before all others.
std::tuple<LobbyList, bool, std::int64_t> placeOf(const LobbyEntry& entry, std::string_view user) {
    const GameRow* game = entry.game();
    // False sorts before true, which puts these first. The number is negated so that game 12, as
    // -12, precedes game 7.
    if (game && game->isMultiplayer()) return {entry.list, false, -game->gameNumber};
    const Age age = game ? game->standing(game->sideOf(user)).LastActivity : entry.request()->age;
    // A smaller age is newer, so 60 seconds come before 3600, and an unknown age counts as the
    // longest possible.
    return {entry.list, true, age.value_or(std::chrono::seconds::max()).count()};
}

}  // namespace

std::vector<LobbyEntry> arrangeLobby(std::span<const GameRow> games, std::span<const RequestRow> requests,
                                     std::string_view user, bool showMulti) {
    std::vector<LobbyEntry> entries;
    entries.reserve(games.size() + requests.size());
    const auto add = [&](const auto& record) {
        if (showMulti || !record.isMultiplayer()) entries.push_back({listOf(record, user), record});
    };
    std::ranges::for_each(games, add);
    std::ranges::for_each(requests, add);
    // Entries with equal keys keep the order in which they were added.
    std::ranges::stable_sort(entries, {}, [&](const LobbyEntry& entry) { return placeOf(entry, user); });
    return entries;
}

}  // namespace quibbix::matches
