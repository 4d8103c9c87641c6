/*
 * Finds the runs of two or more dice on the board, down and across, in the order of the dice that
 * start them. Each run is found once, from its first die, and is read until a cell without a die.
 * The dragged die lies in no cell, so it splits a run it was taken from.
 */
#include "round/rules/board/words.h"

namespace quibbix::round {
namespace {

constexpr Cell stepOf(Direction direction) {
    return direction == Direction::Vertical ? Cell{0, 1} : Cell{1, 0};
}

Word readWord(const Board& board, Cell start, Direction direction) {
    Word word{.direction = direction};
    // Letters are added in the direction of the step, so words read from top to bottom and from
    // left to right.
    for (Cell cell = start; const auto die = board.dieAt({Grid::Board, cell}); cell = cell + stepOf(direction)) {
        word.text += board.dice()[*die].letter;
        word.dice.set(*die);
    }
    return word;
}

}  // namespace

std::vector<Word> readWords(const Board& board) {
    std::vector<Word> words;
    // Enough for any board: a die is in at most two words and a word takes at least two dice, so
    // there are never more words than dice.
    words.reserve(smallBoardnrOfCells);
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        if (!board.onGameBoard(die)) continue;
        const Cell cell = board.dice()[die].place.cell;
        for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
            // With a die just before this one, the run starts earlier and is read from there.
            // Without this test CAT would also give AT.
            if (board.dieAt({Grid::Board, cell - stepOf(direction)})) continue;
            Word word = readWord(board, cell, direction);
            // A die with no neighbour in this direction gives a run of one, which is no word.
            if (word.dice.count() >= 2) words.push_back(std::move(word));
        }
    }
    return words;
}

}  // namespace quibbix::round
