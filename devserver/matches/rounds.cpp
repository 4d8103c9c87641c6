#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/matches/endings.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

using nlohmann::json;
using std::to_string;

constexpr int mostPoints = 1'000'000;

Game namedGame(const Call& call, Kind kind) {
    checkField("version", !isDeprecated(call));
    if (const std::optional<Game> game = findStartedGame(call.db, call.form.id("gameId"), kind)) return *game;
    throw Refusal(Status::NotFound, "there is no such game");
}

/// The phones draw the boards themselves, from the level and the letters.
std::vector<Row> roundTable(Database& db, const Game& game) {
    return db.rows(
        "SELECT letters AS Dices, level AS SpecialLevel, NULL AS ServerLevel FROM rounds WHERE game = ? ORDER BY round",
        {game.id});
}

struct PlayKeys {
    const char* time;
    const char* points;
    const char* layout;
};

void addPlay(json& record, const PlayKeys& keys, const Player& player, int round) {
    const Play* play = round < player.playedRounds() ? &player.plays[round] : nullptr;
    record[keys.time] = play ? json(datetime(play->played)) : json();
    record[keys.points] = to_string(play ? play->points : 0);
    record[keys.layout] = play && play->layout ? json(play->layout.value_or("")) : json();
}

Reply getRounds(const Call& call) {
    const Game match = namedGame(call, Kind::TwoPlayer);
    json records = roundTable(call.db, match);
    for (int round = 0; round < match.numRounds; ++round) {
        addPlay(records[round], {"PlayerTime", "PlayerPoints", "PlayerDice"}, match.players.front(), round);
        addPlay(records[round], {"OpponentTime", "OpponentPoints", "OpponentDice"}, match.players.back(), round);
    }
    return jsonReply(records);
}

Reply getMultiRounds(const Call& call) {
    const Game game = namedGame(call, Kind::Multi);
    json players = json::array();
    for (const Player& player : game.players) {
        json& records = players.emplace_back();
        for (int round = 0; round < game.numRounds; ++round) {
            records[round] = {{"PlayerId", to_string(player.id)}, {"UserName", player.name}};
            addPlay(records[round], {"PlayTime", "Points", "Dices"}, player, round);
        }
    }
    const json table = roundTable(call.db, game);
    for (int round = 0; round < game.numRounds; ++round) {
        for (const auto& [name, value] : table[round].items()) {
            players[0][0][name + to_string(round + 1)] = value;
        }
    }
    return jsonReply(players);
}

/// The round that a start or a submission names.
struct Turn {
    Id game;
    Id user;
    int round;
    /// The side that the phone believes it plays. A multi-player game has none.
    std::optional<bool> isOpponent;

    Turn(const Call& call, const std::string& roundKey)
        : game(call.form.id("gameId")), user(call.form.id("userId")), round(call.form.number(roundKey, 0, 1000)) {}

    [[nodiscard]] json answer(const char* body) const {
        return {{"Body", body}, {"GameId", to_string(game)}, {"UserId", to_string(user)}, {"Round", to_string(round)}};
    }
};

/// Null if the turn may be played. Bad credentials are "denied" like the rest: a secret never changes, so such a round
/// could never be taken, and left in the phone's queue it would block every match there.
const char* objection(const Call& call, const Turn& turn, Kind kind) {
    const std::optional<Game> game = findStartedGame(call.db, turn.game, kind);
    const Player* player = identify(call) && game ? game->find(turn.user) : nullptr;
    if (!game || player == nullptr) return "denied";
    if (turn.isOpponent) checkField("isOpponent", *turn.isOpponent == (player != &game->creator()));
    if (turn.round < player->playedRounds() && player->plays[turn.round].layout) return "already played";
    return game->mayPlay(*player, turn.round) ? nullptr : "denied";
}

Reply startRound(Kind kind, const Call& call) {
    Turn turn(call, "roundNum");
    if (kind == Kind::TwoPlayer) turn.isOpponent = call.form.flag("isOpponent");
    if (const char* body = objection(call, turn, kind)) return jsonReply(turn.answer(body));
    const bool firstStart = call.db.run("INSERT OR IGNORE INTO starts (game, user, round) VALUES (?, ?, ?)",
                                        {turn.game, turn.user, turn.round}) > 0;
    return jsonReply(turn.answer(firstStart ? "succeed" : "Duplicate"));
}

json matchState(const Game& match, const Player& player) {
    const Player& opponent = match.opponentOf(player.id);
    const bool finished = match.hasFinished(player);
    // The phone tells the winner from the totals, which after a surrender may point the wrong way.
    const bool misleading = player.won && player.total() <= opponent.total();
    return {{"0", finished},
            {"1", to_string(player.total())},
            {"2", finished && match.hasFinished(opponent) && !misleading},
            {"3", to_string(opponent.total())},
            {"4", opponent.name},
            {"6", to_string(opponent.id)},
            {"8", match.mayPlay(opponent, player.playedRounds())}};
}

Reply updateRound(Kind kind, const Call& call) {
    Turn turn(call, "round");
    if (kind == Kind::TwoPlayer) turn.isOpponent = call.form.truth("isOpponent");
    const int points = call.form.number("points", 0, mostPoints);
    const bool bingo = call.form.flag("isBingo");
    const std::string layout = call.form.text("diceString");
    checkField("diceString", json::parse(layout, nullptr, false).is_array());
    if (const char* body = objection(call, turn, kind)) return jsonReply(turn.answer(body));

    call.db.run("INSERT INTO plays (game, user, round, played, points, bingo, layout) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {turn.game, turn.user, turn.round, call.now, points, bingo, layout});
    const Game game = loadGame(call.db, turn.game);
    finishIfOver(call.db, game, call.now);

    const Player& player = *game.find(turn.user);
    json answer = turn.answer("succeed");
    if (kind == Kind::TwoPlayer) {
        answer.update(matchState(game, player));
    } else if (game.hasFinished(player)) {
        answer["Result"] = game.fewestPlayedRounds() == game.numRounds ? "allFinished" : "waiting";
    }
    return jsonReply(answer);
}

}  // namespace

void addRoundRoutes(Routes& routes) {
    routes.insert({
        {"GET /php/get_rounds.php", getRounds},
        {"POST /php/start_round.php", std::bind_front(startRound, Kind::TwoPlayer)},
        {"POST /php/update_round.php", std::bind_front(updateRound, Kind::TwoPlayer)},
        {"GET /php/multi_get_rounds.php", getMultiRounds},
        {"POST /php/multi_start_round.php", std::bind_front(startRound, Kind::Multi)},
        {"POST /php/multi_update_round.php", std::bind_front(updateRound, Kind::Multi)},
    });
}

}  // namespace quibbix::devserver
