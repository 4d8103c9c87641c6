#include "devserver/matches/endings.h"

#include <algorithm>
#include <cmath>

#include "devserver/matches/requests.h"

namespace quibbix::devserver {
namespace {

constexpr Time patience = hours(72);
constexpr double eloK = 32;

struct Standing {
    Id user;
    int score;
    double rating = 0;
};

/// Elo against each of the others, averaged, so that a game weighs the same however many play it.
std::int64_t ratingChange(const Standing& own, const std::vector<Standing>& all) {
    double surprise = 0;
    for (const Standing& other : all) {
        if (other.user == own.user) continue;
        const double expected = 1 / (1 + std::pow(10, (other.rating - own.rating) / 400));
        const double actual = own.score == other.score ? 0.5 : (own.score > other.score ? 1 : 0);
        surprise += actual - expected;
    }
    return std::lround(eloK * surprise / static_cast<double>(all.size() - 1));
}

void settle(Database& db, const Game& game, std::vector<Standing> standings, Time now) {
    for (Standing& standing : standings) {
        standing.rating = static_cast<double>(db.number("SELECT rating FROM users WHERE id = ?", {standing.user}));
    }
    const int best = std::ranges::max(standings, {}, &Standing::score).score;
    const char* bestOutcome = std::ranges::count(standings, best, &Standing::score) > 1 ? "drawn" : "won";
    for (const Standing& standing : standings) {
        db.run("UPDATE players SET outcome = ? WHERE game = ? AND user = ?",
               {standing.score == best ? bestOutcome : "lost", game.id, standing.user});
        db.run("UPDATE users SET rating = rating + ? WHERE id = ?", {ratingChange(standing, standings), standing.user});
    }
    db.run("UPDATE games SET ended = ? WHERE id = ?", {now, game.id});
}

}  // namespace

void finishIfOver(Database& db, const Game& game, Time now) {
    if (game.fewestPlayedRounds() < game.numRounds) return;
    std::vector<Standing> standings;
    for (const Player& player : game.players) {
        standings.push_back({player.id, player.total()});
        archive(db, game, player.id);
    }
    if (!game.ended) settle(db, game, standings, now);
}

void surrender(Database& db, const Game& game, Id user, Time now) {
    archive(db, game, user);
    if (game.ended) return;
    if (game.kind == Kind::TwoPlayer) settle(db, game, {{user, 0}, {game.opponentOf(user).id, 1}}, now);

    // The other phones offer a round only when everyone has played the one before.
    for (int round = game.find(user)->playedRounds(); round < game.numRounds; ++round) {
        db.run("INSERT INTO plays (game, user, round, played) VALUES (?, ?, ?, ?)", {game.id, user, round, now});
    }
    finishIfOver(db, loadGame(db, game.id), now);
}

void archive(Database& db, const Game& game, Id user) {
    db.run("UPDATE players SET archived = 1 WHERE game = ? AND user = ?", {game.id, user});
}

void endStalledMatches(Database& db, Time now) {
    // Nobody is more than a round ahead, so an odd number of plays means that whoever made the last one is waiting.
    for (const Id stalled : db.numbers(R"(SELECT game FROM games JOIN plays ON game = games.id
                                         WHERE NOT multi AND ended IS NULL GROUP BY game
                                         HAVING count(*) % 2 = 1 AND max(played) <= ? ORDER BY max(played))",
                                       {now - patience})) {
        const Game game = loadGame(db, stalled);
        const Id idle = std::ranges::min_element(game.players, {}, &Player::playedRounds)->id;
        surrender(db, game, idle, game.lastActivity(game.opponentOf(idle)) + patience);
    }
}

void leaveAllGames(Database& db, Id user, Time now) {
    for (const Game& request : loadRequests(db, user)) {
        leaveRequest(db, request, user, now);
    }
    for (const Game& game : loadGames(db, user, false)) {
        surrender(db, game, user, now);
    }
}

}  // namespace quibbix::devserver
