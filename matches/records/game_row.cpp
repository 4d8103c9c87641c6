/*
 * Reads the server's game records and judges how a game stands. parseGameRows() runs each record
 * through parseGameRow(), which takes the common terms first and then either the two standings or
 * the multi-player counts. The questions on GameRow work on those fields alone.
 */
#include "matches/records/game_row.h"

#include "app/records/json_fields.h"

namespace quibbix::matches {
namespace {

// The side's name leads in most keys but ends the history one: "PlayerFinished", yet
// "HistoryPlayer". Only a "0" makes a side unfinished.
Standing parseStanding(const Fields& fields, const std::string& side) {
    return {.LastActivity = ageOf(fields, side + "LastActivity"),
            .PlayedRounds = fields.integer(side + "PlayedRounds").value_or(0),
            .History = fields.is("History" + side, "1"),
            .Finished = !fields.is(side + "Finished", "0"),
            .FinishedScore = fields.integer(side + "FinishedScore").value_or(0),
            .Won = fields.is(side + "Won", "1")};
}

std::optional<GameRow> parseGameRow(const Fields& fields) {
    auto terms = parseMatchTerms(fields);
    const auto number = fields.integer("GameId");
    if (!terms || !number) return std::nullopt;

    GameRow game{std::move(*terms), fields.text("GameId"), *number, fields.text("EndTime")};
    // A record without `NumRounds` is a multi-player one. Its standings keep their defaults, so
    // isDeserted() and isSurrendered() are false for it.
    if (game.isMultiplayer()) {
        game.LastActivity = ageOf(fields, "LastActivity");
        game.PlayedRounds = fields.integer("PlayedRounds").value_or(0);
        game.MIN = fields.integer("MIN").value_or(0);
    } else {
        game.player = parseStanding(fields, "Player");
        game.opponent = parseStanding(fields, "Opponent");
        game.OrderCol = fields.is("OrderCol", "1");
    }
    return game;
}

}  // namespace

bool GameRow::isSurrendered() const {
    // Leaving after both have finished is no surrender; it takes an unfinished other side.
    return (opponent.History && !player.Finished) || (player.History && !opponent.Finished);
}

bool GameRow::keepsWaiting(std::string_view user) const {
    // With 3 rounds played and a minimum of 2 the user waits. With all 5 played the user waits
    // even if the minimum is 5 too.
    if (isMultiplayer()) return PlayedRounds > MIN || PlayedRounds == multiplayerRounds;
    const Side own = sideOf(user);
    return standing(own).PlayedRounds > standing(otherSide(own)).PlayedRounds;
}

std::vector<GameRow> parseGameRows(std::string_view reply) {
    return parseRecords(reply, parseGameRow).value_or(std::vector<GameRow>{});
}

}  // namespace quibbix::matches
