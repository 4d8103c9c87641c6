#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/core/clock.h"
#include "devserver/core/database.h"

namespace quibbix::devserver {

enum class Kind { TwoPlayer, Multi };

struct Play {
    Time played;
    int points;
    /// None for a round that was given up.
    std::optional<std::string> layout;
};

struct Player {
    Id id;
    std::string name;
    bool accepted;
    /// The game has moved from this player's lobby to the history.
    bool archived;
    bool won;
    /// In round order, without gaps.
    std::vector<Play> plays;

    [[nodiscard]] int playedRounds() const { return static_cast<int>(plays.size()); }
    [[nodiscard]] int total() const;
};

/// A request, a running game or a finished one.
struct Game {
    Id id;
    Kind kind;
    std::string wordList;
    bool special;
    int numRounds;
    bool autoCorrect;
    bool sameLetters;
    Time asked;
    std::optional<Time> started;
    /// When the result was settled. After a surrender the winner may still be playing.
    std::optional<Time> ended;
    /// The one who asked for the game comes first.
    std::vector<Player> players;

    [[nodiscard]] const Player& creator() const { return players.front(); }
    /// Null for a user who is not in the game.
    [[nodiscard]] const Player* find(Id user) const;
    /// In a two-player match.
    [[nodiscard]] const Player& opponentOf(Id user) const { return players.at(creator().id == user ? 1 : 0); }

    [[nodiscard]] bool hasFinished(const Player& player) const { return player.playedRounds() == numRounds; }
    [[nodiscard]] int fewestPlayedRounds() const;
    /// Nobody gets more than one round ahead of anybody else.
    [[nodiscard]] bool mayPlay(const Player& player, int round) const;
    [[nodiscard]] Time lastActivity(const Player& player) const;
};

Game loadGame(Database& db, Id id);
/// None unless it is a game of that kind that has started.
std::optional<Game> findStartedGame(Database& db, Id id, Kind kind);
/// The requests that the user has sent or received, the oldest first.
std::vector<Game> loadRequests(Database& db, Id user);
/// The user's lobby, or history.
std::vector<Game> loadGames(Database& db, Id user, bool archived);

}  // namespace quibbix::devserver
