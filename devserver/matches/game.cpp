#include "devserver/matches/game.h"

#include <algorithm>
#include <numeric>

#include "devserver/accounts/users.h"

namespace quibbix::devserver {
namespace {

std::optional<Time> timeIn(const Row& row, const std::string& column) {
    return row.has(column) ? std::optional(row.number(column)) : std::nullopt;
}

Player loadPlayer(Database& db, const Row& row) {
    Player player{.id = row.number("user"),
                  .name = row.has("name") ? row.text("name") : deletedName,
                  .accepted = row.number("accepted") != 0,
                  .archived = row.number("archived") != 0,
                  .won = row.text("outcome") == "won"};
    for (const Row& play :
         db.rows("SELECT played, points, layout FROM plays WHERE game = ? AND user = ? ORDER BY round",
                 {row.number("game"), player.id})) {
        player.plays.push_back(
            {play.number("played"), static_cast<int>(play.number("points")), play.columns.at("layout")});
    }
    return player;
}

std::vector<Game> gamesOf(Database& db, const std::vector<Row>& rows) {
    std::vector<Game> games;
    for (const Row& row : rows) {
        Game game{.id = row.number("id"),
                  .kind = row.number("multi") != 0 ? Kind::Multi : Kind::TwoPlayer,
                  .wordList = row.text("wordList"),
                  .special = row.number("special") != 0,
                  .numRounds = static_cast<int>(row.number("numRounds")),
                  .autoCorrect = row.number("autoCorrect") != 0,
                  .sameLetters = row.number("sameLetters") != 0,
                  .asked = row.number("asked"),
                  .started = timeIn(row, "started"),
                  .ended = timeIn(row, "ended")};
        for (const Row& player :
             db.rows("SELECT players.*, name FROM players JOIN users ON id = user WHERE game = ? ORDER BY seat",
                     {game.id})) {
            game.players.push_back(loadPlayer(db, player));
        }
        games.push_back(std::move(game));
    }
    return games;
}

}  // namespace

int Player::total() const {
    return std::accumulate(plays.begin(), plays.end(), 0, [](int sum, const Play& play) { return sum + play.points; });
}

const Player* Game::find(Id user) const {
    const auto found = std::ranges::find(players, user, &Player::id);
    return found == players.end() ? nullptr : &*found;
}

int Game::fewestPlayedRounds() const {
    return std::ranges::min_element(players, {}, &Player::playedRounds)->playedRounds();
}

bool Game::mayPlay(const Player& player, int round) const {
    return round < numRounds && round == player.playedRounds() && round == fewestPlayedRounds();
}

Time Game::lastActivity(const Player& player) const {
    return player.plays.empty() ? started.value_or(asked) : player.plays.back().played;
}

Game loadGame(Database& db, Id id) {
    return gamesOf(db, db.rows("SELECT * FROM games WHERE id = ?", {id})).at(0);
}

std::optional<Game> findStartedGame(Database& db, Id id, Kind kind) {
    std::vector<Game> found = gamesOf(
        db, db.rows("SELECT * FROM games WHERE id = ? AND multi = ? AND started NOT NULL", {id, kind == Kind::Multi}));
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<Game> loadRequests(Database& db, Id user) {
    return gamesOf(
        db,
        db.rows("SELECT games.* FROM games JOIN players ON game = id WHERE user = ? AND started IS NULL ORDER BY id",
                {user}));
}

std::vector<Game> loadGames(Database& db, Id user, bool archived) {
    return gamesOf(db, db.rows(R"(SELECT games.* FROM games JOIN players ON game = id
                                  WHERE user = ? AND started NOT NULL AND archived = ? ORDER BY id)",
                               {user, archived}));
}

}  // namespace quibbix::devserver
