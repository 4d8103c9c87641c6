#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/matches/endings.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

using nlohmann::json;
using std::to_string;

/// What requests and games have in common. The phone knows a multi-player one by its lack of `NumRounds`.
json terms(const Game& game, Id viewer, Time now) {
    json record{{"PlayerId", to_string(game.creator().id)}, {"WordList", game.wordList},
                {"SpecialLevel", flag(game.special)},       {"AutoCorrect", flag(game.autoCorrect)},
                {"SameLetters", flag(game.sameLetters)},    {"TimeNow", datetime(now)}};
    if (game.kind == Kind::Multi) {
        record["UserName"] = game.creator().name;
    } else {
        record["UserName"] = game.opponentOf(viewer).name;
        record["OpponentId"] = to_string(game.players.back().id);
        record["NumRounds"] = to_string(game.numRounds);
    }
    return record;
}

json requestRecord(const Game& request, Id viewer, Time now) {
    json record = terms(request, viewer, now);
    record["AskTime"] = datetime(request.asked);
    if (request.kind == Kind::TwoPlayer) return record;

    std::vector<std::string> names;
    std::vector<std::string> acceptances;
    for (const Player& player : request.players) {
        if (player.id == request.creator().id) continue;
        names.push_back(player.name);
        acceptances.emplace_back(flag(player.accepted));
    }
    record["UserNames"] = fmt::to_string(fmt::join(names, ","));
    record["AcceptedArray"] = fmt::to_string(fmt::join(acceptances, ","));
    // With "1" the creator's row would read as someone else's request.
    record["Accepted"] = flag(viewer != request.creator().id && request.find(viewer)->accepted);
    return record;
}

void addSide(json& record, const std::string& side, const Game& game, const Player& player) {
    record[side + "Name"] = player.name;
    record[side + "LastActivity"] = datetime(game.lastActivity(player));
    record[side + "PlayedRounds"] = to_string(player.playedRounds());
    record[side + "Finished"] = flag(game.hasFinished(player));
    record["History" + side] = flag(player.archived);
    if (game.ended) {
        record[side + "FinishedScore"] = to_string(player.total());
        record[side + "Won"] = flag(player.won);
    }
}

json gameRecord(const Game& game, Id viewer, Time now) {
    json record = terms(game, viewer, now);
    record["GameId"] = to_string(game.id);
    if (game.ended) record["EndTime"] = datetime(*game.ended);

    const int playedRounds = game.find(viewer)->playedRounds();
    if (game.kind == Kind::TwoPlayer) {
        addSide(record, "Player", game, game.players.front());
        addSide(record, "Opponent", game, game.players.back());
        record["OrderCol"] = flag(playedRounds > game.fewestPlayedRounds());
        return record;
    }
    Time lastActivity = 0;
    for (const Player& player : game.players) {
        lastActivity = std::max(lastActivity, game.lastActivity(player));
    }
    record["LastActivity"] = datetime(lastActivity);
    record["PlayedRounds"] = to_string(playedRounds);
    record["MIN"] = to_string(game.fewestPlayedRounds());
    return record;
}

Reply getMatches(const Call& call) {
    const Id user = authenticate(call);
    json records = json::array();
    for (const Game& game : loadGames(call.db, user, call.form.isTrue("history"))) {
        records.push_back(gameRecord(game, user, call.now));
    }
    return jsonReply(records);
}

Reply getMatchRequests(const Call& call) {
    const Id user = authenticate(call);
    json records = json::array();
    for (const Game& request : loadRequests(call.db, user)) {
        records.push_back(requestRecord(request, user, call.now));
    }
    return jsonReply(records);
}

Game ownMatch(const Call& call, Id user) {
    const std::optional<Game> match = findStartedGame(call.db, call.form.id("gameId"), Kind::TwoPlayer);
    if (!match || match->find(user) == nullptr) throw Refusal(Status::Forbidden, "the match is not the caller's");
    return *match;
}

Reply getMatch(const Call& call) {
    const Id user = authenticate(call);
    return jsonReply(json::array({gameRecord(ownMatch(call, user), user, call.now)}));
}

Reply surrenderMatch(const Call& call) {
    const Id user = authenticate(call);
    surrender(call.db, ownMatch(call, user), user, call.now);
    return succeeded();
}

Reply quitSurrenderedMatch(const Call& call) {
    const Id user = authenticate(call);
    const Game match = ownMatch(call, user);
    if (!match.ended) throw Refusal(Status::Forbidden, "nobody has surrendered");
    archive(call.db, match, user);
    return succeeded();
}

}  // namespace

void addLobbyRoutes(Routes& routes) {
    routes.insert({
        {"POST /php/get_matches.php", getMatches},
        {"POST /php/get_match_requests.php", getMatchRequests},
        {"POST /php/get_match.php", getMatch},
        // The phone spells them this way.
        {"POST /php/surender_match.php", surrenderMatch},
        {"POST /php/quit_surendered_game.php", quitSurrenderedMatch},
    });
}

}  // namespace quibbix::devserver
