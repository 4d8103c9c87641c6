/*
 * Turns the verdicts stored on the board's dice into the penalty and the layout text of a result.
 * Both functions only read, so the board must have been evaluated since its last move.
 */
#include "round/rules/result/round_result.h"

#include <algorithm>

#include <fmt/core.h>

#include "round/rules/board/board.h"

namespace quibbix::round {

int minusScoreOf(const Board& board) {
    int minusScore = 0;
    for (const Tile& die : board.dice()) {
        if (die.verdict.color != DieColor::Green) minusScore -= die.score;
    }
    return minusScore;
}

std::string diceArrayOf(const Board& board) {
    // With no dice the span comes to -99, which is how the server knows an empty layout.
    Cell low{99, 99};
    Cell high{0, 0};
    for (const Tile& die : board.dice()) {
        if (!die.verdict.green) continue;
        const auto [col, row] = die.place.cell;
        low = {std::min(low.col, col), std::min(low.row, row)};
        high = {std::max(high.col, col), std::max(high.row, row)};
    }

    // The larger of width and height, counted in steps: green dice in columns 3 to 7 of one row
    // give 4.
    std::string json = fmt::format("[{}", std::max(high.col - low.col, high.row - low.row));
    for (const Tile& die : board.dice()) {
        const Cell offset = die.place.cell - low;
        if (die.verdict.green) json += fmt::format(R"(,["{}",{},{}])", die.letter, offset.col, offset.row);
    }
    return json + "]";
}

}  // namespace quibbix::round
