/*
 * Works out how a game ended for one of its players, and filters and sorts the history.
 */
#include "matches/history/finished_games.h"

#include <algorithm>
#include <functional>

namespace quibbix::matches {

FinalResult resultOf(const GameRow& game, Side viewer) {
    // Equal flags mean a draw, whether both are set or neither is.
    if (game.player.Won == game.opponent.Won)
        return {Outcome::Draw, game.player.FinishedScore, game.opponent.FinishedScore};
    const Standing& own = game.standing(viewer);
    return {own.Won ? Outcome::Won : Outcome::Lost, own.FinishedScore, game.standing(otherSide(viewer)).FinishedScore};
}

std::vector<GameRow> arrangeHistory(std::vector<GameRow> games, bool showMulti) {
    if (!showMulti) std::erase_if(games, std::mem_fn(&GameRow::isMultiplayer));
    // The sort is stable, so games with the same end time keep their order.
    std::ranges::stable_sort(games, std::greater(), &GameRow::EndTime);
    return games;
}

}  // namespace quibbix::matches
