#include "devserver/matches/requests.h"

#include <algorithm>
#include <random>
#include <set>

#include <nlohmann/json.hpp>
#include <utf8cpp/utf8.h>

#include "devserver/accounts/users.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

constexpr int lettersPerRound = 20;
constexpr int specialLevels = 4;
constexpr int multiRounds = 5;
constexpr int fewestMultiPlayers = 3;
constexpr int mostMultiPlayers = 6;

Game requestedGame(const Call& call, Kind kind) {
    return {.kind = kind,
            .wordList = call.form.oneOf("wordListName", {"twl", "sowpods", "saolNonStrict", "nsfOrdlisten"}),
            .special = call.form.flag("specialMode"),
            .numRounds = multiRounds,
            .autoCorrect = true,
            .sameLetters = true,
            .asked = call.now};
}

void storeRequest(Database& db, const Game& game, const std::vector<Id>& users) {
    const Id id = db.insert(
        "INSERT INTO games (multi, wordList, special, numRounds, autoCorrect, sameLetters, asked) VALUES (?, ?, ?, ?, "
        "?, ?, ?)",
        {game.kind == Kind::Multi, game.wordList, game.special, game.numRounds, game.autoCorrect, game.sameLetters,
         game.asked});
    for (int seat = 0; seat < std::ssize(users); ++seat) {
        db.run("INSERT INTO players (game, user, seat, accepted) VALUES (?, ?, ?, ?)",
               {id, users[seat], seat, seat == 0});
    }
}

bool hasInvited(const std::vector<Game>& games, Kind kind, Id creator, Id invited) {
    return std::ranges::any_of(games, [&](const Game& game) {
        return game.kind == kind && !game.ended && game.creator().id == creator && game.find(invited) != nullptr;
    });
}

Reply requestMatch(const Call& call) {
    const Id user = authenticate(call, "playerId");
    const Id opponent = requireOtherUser(call.db, user, call.form.id("opponentId"));
    Game game = requestedGame(call, Kind::TwoPlayer);
    game.numRounds = std::stoi(call.form.oneOf("numRounds", {"3", "5", "10"}));
    game.autoCorrect = call.form.flag("auto");
    game.sameLetters = call.form.flag("same");

    if (hasInvited(loadRequests(call.db, user), game.kind, user, opponent)) return {"Duplicate"};
    if (hasInvited(loadGames(call.db, user, false), game.kind, user, opponent)) return {"AlreadyPlaying"};
    storeRequest(call.db, game, {user, opponent});
    return succeeded();
}

Reply requestMultiGame(const Call& call) {
    const Id user = authenticate(call, "playerId");
    Game game = requestedGame(call, Kind::Multi);
    std::vector<Id> users = call.form.ids("opponentArray");
    const std::set<Id> invited(users.begin(), users.end());
    checkField("opponentArray", invited.size() == users.size());
    users.insert(users.begin(), user);
    checkField("opponentArray", users.size() >= fewestMultiPlayers && users.size() <= mostMultiPlayers);

    const std::vector<Game> pending = loadRequests(call.db, user);
    for (const Id other : invited) {
        if (hasInvited(pending, game.kind, user, requireOtherUser(call.db, user, other))) return {"AlreadyInvited"};
    }
    // The phones know such a request only by its time, so no two may share one.
    while (call.db.row("SELECT id FROM games WHERE multi AND started IS NULL AND asked = ?", {game.asked})) {
        --game.asked;
    }
    storeRequest(call.db, game, users);
    return succeeded();
}

enum class Role { Creator, Invited };

/// The request that the call names: by the other player, or a multi-player one by its time.
Game namedRequest(const Call& call, Id user, Kind kind, Role role) {
    const Id other = kind == Kind::TwoPlayer ? call.form.id("friendId") : 0;
    const std::string askTime = kind == Kind::Multi ? call.form.datetime("askTime") : "";
    for (const Game& request : loadRequests(call.db, user)) {
        if (request.kind != kind) continue;
        if ((role == Role::Creator) != (request.creator().id == user)) continue;
        if (kind == Kind::Multi ? datetime(request.asked) == askTime : request.opponentOf(user).id == other)
            return request;
    }
    throw Refusal(Status::NotFound, "there is no such request");
}

/// Every acceptance brings letters, since a later refusal can start the game; the last ones are played.
void deal(const Call& call, const Game& game) {
    const std::string letters = call.form.text("diceString");
    checkField("numLetters", call.form.id("numLetters") == lettersPerRound);
    checkField("diceString", utf8::distance(letters.begin(), letters.end()) == Id{game.numRounds} * lettersPerRound);

    auto next = letters.begin();
    for (int round = 0; round < game.numRounds; ++round) {
        const auto first = next;
        utf8::advance(next, lettersPerRound, letters.end());
        const int level = game.special ? std::uniform_int_distribution(1, specialLevels)(call.random) : 0;
        call.db.run("REPLACE INTO rounds (game, round, letters, level) VALUES (?, ?, ?, ?)",
                    {game.id, round, std::string(first, next), level});
    }
}

void startIfAllAccepted(Database& db, const Game& request, Time now) {
    db.run("UPDATE games SET started = ?1 WHERE id = ?2 AND (SELECT min(accepted) FROM players WHERE game = ?2)",
           {now, request.id});
}

Reply accept(Kind kind, const Call& call) {
    const Id user = authenticate(call);
    const bool startHowever = kind == Kind::Multi && call.form.isTrue("startHowever");
    const Game request = namedRequest(call, user, kind, startHowever ? Role::Creator : Role::Invited);
    deal(call, request);
    if (startHowever) {
        if (std::ranges::count(request.players, true, &Player::accepted) < fewestMultiPlayers) {
            throw Refusal(Status::Forbidden, "too few have accepted");
        }
        call.db.run("DELETE FROM players WHERE game = ? AND NOT accepted", {request.id});
    }
    call.db.run("UPDATE players SET accepted = 1 WHERE game = ? AND user = ?", {request.id, user});
    startIfAllAccepted(call.db, request, call.now);
    return jsonReply({{"GameId", std::to_string(request.id)}});
}

Reply leave(Kind kind, Role role, const Call& call) {
    const Id user = authenticate(call);
    leaveRequest(call.db, namedRequest(call, user, kind, role), user, call.now);
    return succeeded();
}

}  // namespace

void leaveRequest(Database& db, const Game& request, Id user, Time now) {
    if (request.creator().id == user || request.players.size() <= fewestMultiPlayers) {
        db.run("DELETE FROM games WHERE id = ?", {request.id});
        return;
    }
    db.run("DELETE FROM players WHERE game = ? AND user = ?", {request.id, user});
    startIfAllAccepted(db, request, now);
}

void addRequestRoutes(Routes& routes) {
    using enum Kind;
    routes.insert({
        {"POST /php/request_match.php", requestMatch},
        {"POST /php/accept_match.php", std::bind_front(accept, TwoPlayer)},
        {"POST /php/remove_match_request.php", std::bind_front(leave, TwoPlayer, Role::Invited)},
        {"POST /php/abort_match_request.php", std::bind_front(leave, TwoPlayer, Role::Creator)},
        {"POST /php/multi_request_match.php", requestMultiGame},
        {"POST /php/multi_accept_match.php", std::bind_front(accept, Multi)},
        {"POST /php/multi_remove_match_request.php", std::bind_front(leave, Multi, Role::Invited)},
        {"POST /php/multi_abort_match_request.php", std::bind_front(leave, Multi, Role::Creator)},
    });
}

}  // namespace quibbix::devserver
