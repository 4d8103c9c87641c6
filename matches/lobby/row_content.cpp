/*
 * Turns a lobby entry into the texts of its row, with the friend mark and the inactivity warning.
 * describeRow picks one of three describers by whether the entry is a game or a request and, for
 * games, whether it is multi-player, then sets the friend mark itself. Texts are looked up in the
 * language of the state, and nothing is stored.
 */
#include "matches/lobby/row_content.h"

#include <algorithm>

#include <fmt/core.h>

namespace quibbix::matches {
namespace {

using namespace std::chrono_literals;

std::string tr(TextKey key, const State& state) {
    return std::string(key.in(state.currentLang));
}

RowContent describeMultiplayerGame(const GameRow& game, LobbyList list, const State& state) {
    // With several opponents there is no one name to show, so the title takes its place.
    return {tr("Multiplayer game", state),
            list == LobbyList::ReadyGames ? tr("Ready to play", state) : tr("Waiting for the others", state),
            elapsedText(game.LastActivity, state.currentLang)};
}

RowContent describeMatch(const GameRow& game, LobbyList list, const State& state) {
    const Side side = game.sideOf(state.currentUser);
    const Standing& own = game.standing(side);
    const Standing& other = game.standing(otherSide(side));
    const auto row = [&](TextKey caption, const Standing& since, Warning warning = Warning::None) {
        return RowContent{.name = game.UserName,
                          .caption = tr(caption, state),
                          .elapsed = elapsedText(since.LastActivity, state.currentLang),
                          .warning = warning};
    };
    // A waiting row counts from the player's own last activity, the others from the opponent's.
    if (list == LobbyList::WaitingGames) return row("Waiting for opponent to play", own);
    if (list == LobbyList::SurrenderedGames) return row("Opponent has surrendered", other);
    return row("Ready to play", other, inactivityWarning(own, other));
}

std::string captionOf(const RequestRow& request, LobbyList list, const State& state) {
    if (list == LobbyList::IncomingRequests)
        return request.isMultiplayer() ? tr("Multiplayer game request from", state) : tr("Game request from", state);
    if (!request.isMultiplayer()) return tr("Waiting for acceptation", state);
    // The name line of such a request shows a head count, so the caption has to carry the name.
    if (request.Accepted) return tr("Multiplayer game request from ", state) + request.UserName;
    return tr("Multiplayer game", state) + (request.canBeStarted() ? tr(" (can be started)", state) : "");
}

RowContent describeRequest(const RequestRow& request, LobbyList list, const State& state) {
    const bool gathering = request.isMultiplayer() && list == LobbyList::OwnRequests;
    return {gathering ? waitingForPlayersText(request, state.currentLang) : request.UserName,
            captionOf(request, list, state), elapsedText(request.age, state.currentLang)};
}

}  // namespace

RowContent describeRow(const LobbyEntry& entry, const State& state) {
    const MatchTerms& terms = entry.terms();
    const auto describeGame = terms.isMultiplayer() ? describeMultiplayerGame : describeMatch;
    RowContent row = entry.game() ? describeGame(*entry.game(), entry.list, state)
                                  : describeRequest(*entry.request(), entry.list, state);
    row.isFriend =
        !terms.isMultiplayer() && std::ranges::count(state.friendIdList, terms.otherPlayer(state.currentUser)) > 0;
    return row;
}

std::string elapsedText(Age age, MenuLanguage language) {
    if (!age) return {};
    const auto in = [&](std::chrono::seconds unit, TextKey symbol) {
        return fmt::format("{}{}", *age / unit, symbol.in(language));
    };
    // Hours go on up to 48, so 30 hours read as 30 h, and days start at 2 d.
    if (*age < 1min) return in(1s, " s");
    if (*age < 1h) return in(1min, " m");
    if (*age < 48h) return in(1h, " h");
    return in(24h, " d");
}

Warning inactivityWarning(const Standing& own, const Standing& other) {
    if (!own.LastActivity || !other.LastActivity) return Warning::None;
    const auto waited = *other.LastActivity;
    // LastActivity is an age, so a smaller one is more recent. The warning needs an opponent who
    // acted after the player and has played more rounds.
    if (waited >= *own.LastActivity || own.PlayedRounds >= other.PlayedRounds) return Warning::None;
    // The limits are exclusive: 40 hours give Red, 48 still give Red, and 24 give no warning.
    if (waited > 48h) return Warning::Flashing;
    if (waited > 36h) return Warning::Red;
    return waited > 24h ? Warning::Yellow : Warning::None;
}

std::string waitingForPlayersText(const RequestRow& request, MenuLanguage language) {
    // With 4 invited and 1 acceptance, 3 are left. There must never be more acceptances than
    // invited, as size() is unsigned.
    return fmt::format("{}{}{}", TextKey("Waiting for ").in(language), request.invited.size() - request.acceptances(),
                       TextKey(" players to accept").in(language));
}

}  // namespace quibbix::matches
