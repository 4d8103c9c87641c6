/*
 * Turns the server's round list into rows and answers what the overview asks of them: the next
 * round to play, whether all are played, and the totals.
 */
#include "matches/overview/two_player/match_rounds.h"

#include "app/records/json_fields.h"

namespace quibbix::matches {

std::vector<RoundRow> parseRoundRows(std::string_view reply) {
    constexpr std::size_t mostRounds = 100;
    const Json records = parseJson(reply);
    if (!records.is_array() || records.size() > mostRounds) return {};
    std::vector<RoundRow> rounds;
    for (const Json& record : records) {
        // Skipping the record instead would move all later rounds down by one number.
        if (!record.is_object()) return {};
        const Fields fields(record);
        rounds.push_back({parsePlay(fields, "PlayerTime", "PlayerPoints", "PlayerDice"),
                          parsePlay(fields, "OpponentTime", "OpponentPoints", "OpponentDice"),
                          parseRoundSetup(fields)});
    }
    return rounds;
}

// Finds the viewer's first unplayed round whose predecessor the other side has played. If the
// viewer has played rounds 1 and 2 and the other only round 1, the answer is nothing; once the
// other plays round 2, it is 3.
std::optional<int> nextPlayableRound(std::span<const RoundRow> rounds, Side viewer) {
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        const bool otherHasCaughtUp = index == 0 || rounds[index - 1].of(otherSide(viewer)).played;
        if (otherHasCaughtUp && !rounds[index].of(viewer).played) return static_cast<int>(index) + 1;
    }
    return std::nullopt;
}

// True for an empty list as well, so callers check for that first, as showRounds() does.
bool isFinished(std::span<const RoundRow> rounds) {
    return std::ranges::all_of(rounds, [](const RoundRow& row) { return row.player.played && row.opponent.played; });
}

std::int64_t totalOf(std::span<const RoundRow> rounds, Side side) {
    std::int64_t total = 0;
    for (const RoundRow& row : rounds) {
        total += row.of(side).points;
    }
    return total;
}

}  // namespace quibbix::matches
