/*
 * Parses the server's players into a game ranked by total, and works out which round the viewer
 * may play next. nextRound weighs the viewer's own run of played rounds against how far all the
 * others have come, and both counts rest on Contender::play, which answers for rounds that are
 * missing too.
 */
#include "matches/overview/multi_player/player_rounds.h"

#include <numeric>

#include "app/records/json_fields.h"

namespace quibbix::matches {
namespace {

Contender parseContender(const Json& records) {
    const Fields first(element(records, 0));
    Contender player{first.text("PlayerId"), first.text("UserName")};
    // Stops at the first record that is not an object, so an index in plays is the round's index.
    for (std::size_t round = 0; round < multiplayerRounds && element(records, round).is_object(); ++round) {
        player.plays.push_back(parsePlay(Fields(records[round]), "PlayTime", "Points", "Dices"));
    }
    return player;
}

const Contender* findPlayer(const std::vector<Contender>& players, std::string_view id) {
    const auto found = std::ranges::find(players, id, &Contender::PlayerId);
    return found == players.end() ? nullptr : &*found;
}

}  // namespace

std::int64_t Contender::total() const {
    return std::transform_reduce(plays.begin(), plays.end(), std::int64_t{0}, std::plus(), std::mem_fn(&Play::points));
}

std::size_t PlayerRounds::numOwnPlayedRounds(std::string_view viewer) const {
    const Contender* const own = findPlayer(players, viewer);
    std::size_t count = 0;
    // Ends by itself, as play() gives an unplayed round past the end of plays.
    while (own && own->play(count).played) {
        ++count;
    }
    return count;
}

std::size_t PlayerRounds::numAllOtherPlayed(std::string_view viewer) const {
    const Contender* const own = findPlayer(players, viewer);
    for (std::size_t round = multiplayerRounds; round > 0; --round) {
        const auto isDone = [&](const Contender& player) { return &player == own || player.play(round - 1).played; };
        if (std::ranges::all_of(players, isDone)) return round;
    }
    return 0;
}

std::optional<NextRound> PlayerRounds::nextRound(std::string_view viewer) const {
    const Contender* const own = findPlayer(players, viewer);
    const std::size_t played = numOwnPlayedRounds(viewer);
    // With two rounds played the viewer waits while somebody else has played one, and gets round 3
    // once all have two. The size test also keeps roundTable[played] in range.
    if (!own || played == own->plays.size() || played > numAllOtherPlayed(viewer)) return std::nullopt;
    return NextRound{static_cast<int>(played) + 1, roundTable[played]};
}

std::optional<PlayerRounds> parsePlayerRounds(std::string_view reply) {
    const Json players = parseJson(reply);
    if (!players.is_array() || players.empty()) return std::nullopt;

    PlayerRounds game;
    for (const Json& records : players) {
        // One player without records spoils the whole reply; past this loop players[0][0] exists.
        if (game.players.emplace_back(parseContender(records)).plays.empty()) return std::nullopt;
    }
    for (std::size_t round = 0; round < game.roundTable.size(); ++round) {
        game.roundTable[round] = parseRoundSetup(Fields(players[0][0]), std::to_string(round + 1));
    }
    std::ranges::stable_sort(game.players, std::greater(), &Contender::total);
    return game;
}

}  // namespace quibbix::matches
