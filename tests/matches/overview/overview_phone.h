#pragma once

#include <fmt/core.h>

#include "app/records/json_fields.h"
#include "app/scenes/round_start.h"
#include "matches/records/overview_params.h"
#include "round/summary/finished_round.h"
#include "tests/matches/stand_in_scene.h"

namespace quibbix::matches {

/// The points of the rounds that somebody has played.
using Scores = std::vector<int>;

/// A layout of the one letter.
inline std::string layoutOf(std::string_view letter) {
    return fmt::format(R"([1,["{}",0,0]])", letter);
}

inline void addPlay(Json& record, const std::array<const char*, 3>& keys, const Scores& scores, std::size_t round,
                    std::string_view letter) {
    const bool played = round < scores.size();
    record[keys[0]] = played ? Json("2026-01-02 03:04:05") : Json();
    record[keys[1]] = std::to_string(played ? scores[round] : 0);
    record[keys[2]] = played ? Json(layoutOf(letter)) : Json();
}

/// The challenger has laid a "p" in each round, the invited player an "o".
inline Json matchRounds(const Scores& player, const Scores& opponent, std::size_t count = 3) {
    Json rounds = Json::array();
    for (std::size_t round = 0; round < count; ++round) {
        rounds[round] = {{"Dices", "abå"}, {"SpecialLevel", "0"}};
        addPlay(rounds[round], {"PlayerTime", "PlayerPoints", "PlayerDice"}, player, round, "p");
        addPlay(rounds[round], {"OpponentTime", "OpponentPoints", "OpponentDice"}, opponent, round, "o");
    }
    return rounds;
}

/// The players have the ids 1, 2, ..., and have laid the first letter of their name.
inline Json multiRounds(const std::vector<Scores>& scores) {
    constexpr std::array names{"alice", "bob", "carol", "dave", "erin", "frank", "grace"};
    Json players = Json::array();
    for (std::size_t player = 0; player < scores.size(); ++player) {
        for (std::size_t round = 0; round < multiplayerRounds; ++round) {
            Json& record = players[player][round];
            record = {{"PlayerId", std::to_string(player + 1)}, {"UserName", names[player]}};
            addPlay(record, {"PlayTime", "Points", "Dices"}, scores[player], round, {names[player], 1});
        }
    }
    return players;
}

inline Json boardOf(Premium square) {
    return std::vector(boardSize, std::vector(boardSize, static_cast<int>(square)));
}

/// Game 7, in Swedish, to which alice has challenged bob.
inline OverviewParams swedishGame() {
    OverviewParams params;
    GameRow& game = params.gameRow;
    game.GameId = "7";
    game.PlayerId = "1";
    game.OpponentId = "2";
    game.UserName = "bob";
    game.WordList = WordList::SaolNonStrict;
    return params;
}

struct OverviewPhone : MatchPhone {
    using MatchPhone::MatchPhone;

    void openMatch(const Json& rounds, const OverviewParams& params = swedishGame()) {
        open(scene::matchOverview, "get_rounds.php", rounds, params);
    }

    void openMulti(const Json& rounds, const OverviewParams& params = swedishGame()) {
        open(scene::multiMatchOverview, "multi_get_rounds.php", rounds, params);
    }

    void meetBob(std::string_view id = "2") {
        reply("get_other_user.php", fmt::format(R"([{{"UserId":"{}","UserName":"bob"}}])", id));
    }

    void pullDown() {
        drag({15, 200}, {15, 380});
        wait(400ms);
    }

    /// Throws unless the round has been entered.
    RoundStartParams roundEntered() const {
        if (const auto* params = standIn().params.as<RoundStartParams>()) return *params;
        throw DriverError("no round in " + summary());
    }

    /// The letter of the layout that a tap there opens, if it opens one. The viewer is closed again.
    std::string layoutAt(Point point) {
        tap(point);
        settle();
        std::string letter;
        for (const ScreenItem& shown : items()) {
            if (shown.name.ends_with("_green.png")) letter += shown.name.substr(0, shown.name.find('_'));
        }
        if (!overlay().empty()) back();
        settle();
        return letter;
    }

    /// A point on a round's bar, that fraction along it.
    Point onBar(int round, float along) const {
        return {32 + 256 * along, item(fmt::format("Round {}", round)).box.bottom() + 15};
    }

private:
    void open(std::string_view name, const std::string& endpoint, const Json& rounds, const OverviewParams& params) {
        net.abandonAll();
        net.answer(endpoint, toJsonText(rounds));
        enter(name, SceneParams(params));
        settle();
        net.hold(endpoint);
    }
};

}  // namespace quibbix::matches
