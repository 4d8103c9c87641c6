/*
 * Keeps where each die of a round lies, in the rack or on the board, along with its letter, score
 * and verdict. The dice start in the rack in reading order. A dragged die lands on or next to the
 * cell it is dropped at, and dice sent back take the first free cell of the rack.
 */
#include "round/rules/board/board.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace quibbix::round {
namespace {

constexpr auto rackInReadingOrder = [] {
    // Cells count from 1. In a rack 5 wide, index 7 is column 3 of row 2.
    constexpr int width = widthOf(Grid::Rack);
    PerDie<Place> places;
    for (int index = 0; index < smallBoardnrOfCells; ++index) {
        places[index] = {Grid::Rack, {index % width + 1, index / width + 1}};
    }
    return places;
}();

// The cell under the finger, then its neighbours.
constexpr std::array<Cell, 9> dropOrder{{{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

// The given dice are taken if there is one for each cell and all are in the letter set; otherwise
// new ones are drawn.
std::vector<std::string> roundLetters(std::span<const std::string> dices, const LetterSet& letters, Random& random,
                                      const Clock& clock) {
    const auto isLetter = [&](const std::string& letter) { return dieName(letter, letters).has_value(); };
    if (dices.size() == smallBoardnrOfCells && std::ranges::all_of(dices, isLetter))
        return {dices.begin(), dices.end()};
    return splitCharacters(createDiceString(1, letters, random, clock));
}

// Needs a letter for each die. One that the set does not know becomes an empty letter.
Board::Board(std::span<const std::string> letters, const LetterSet& letterSet) {
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        dice_[die] = {.letter = dieName(letters[die], letterSet).value_or(""),
                      .score = letterScore(letters[die], letterSet),
                      .place = rackInReadingOrder[die]};
    }
}

std::optional<DieIndex> Board::dieAt(Place place) const {
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        // The selected die is passed over, so it does not occupy its own cell while it is dragged.
        if (dice_[die].place == place && die != selectedLetter_) return die;
    }
    return std::nullopt;
}

bool Board::drop(Place target) {
    if (!selectedLetter_) return false;
    const auto place = landingPlace(target);
    if (place) dice_[*selectedLetter_].place = *place;
    // The selection ends even if nothing was free; the die then still has its old place.
    selectedLetter_.reset();
    return place.has_value();
}

std::optional<Place> Board::landingPlace(Place target) const {
    for (const Cell offset : dropOrder) {
        const Place place{target.grid, target.cell + offset};
        if (isFree(place)) return place;
    }
    // On the board the drop fails if all nine cells are taken. In the rack the search goes on from
    // the last cell backwards.
    if (target.grid == Grid::Board) return std::nullopt;
    // The rack has a cell for every die.
    return *std::find_if(rackInReadingOrder.rbegin(), rackInReadingOrder.rend(),
                         [this](Place place) { return isFree(place); });
}

void Board::returnTile(DieIndex die) {
    // The cell that a dragged die came from must not be given away.
    putBack();
    // Dice in the rack stay where they are, and so do those with a green verdict.
    if (!onGameBoard(die) || dice_[die].verdict.green) return;
    dice_[die].place = *std::ranges::find_if(rackInReadingOrder, [this](Place place) { return isFree(place); });
}

void Board::collectTiles() {
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        returnTile(die);
    }
}

void Board::setVerdicts(const PerDie<Verdict>& verdicts) {
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        dice_[die].verdict = verdicts[die];
    }
}

}  // namespace quibbix::round
