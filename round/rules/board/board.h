#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "round/rules/board/tile.h"

namespace quibbix::round {

/// The letters that were dealt, or 20 new ones unless those are exactly 20 letters of the alphabet.
std::vector<std::string> roundLetters(std::span<const std::string> dices, const LetterSet& letters, Random& random,
                                      const Clock& clock);

/// The board and the rack. Only the dice know where they lie, so none can be lost or lie in two places.
class Board {
public:
    /// Racks the result of `roundLetters`.
    Board(std::span<const std::string> letters, const LetterSet& letterSet);

    const PerDie<Tile>& dice() const { return dice_; }
    std::optional<DieIndex> dieAt(Place place) const;
    bool onGameBoard(DieIndex die) const { return die != selectedLetter_ && dice_[die].place.grid == Grid::Board; }

    /// The die being dragged. It lies in no cell.
    std::optional<DieIndex> selectedLetter() const { return selectedLetter_; }

    void takeUp(DieIndex die) { selectedLetter_ = die; }
    void putBack() { selectedLetter_.reset(); }

    /// Lays the dragged die at the target or close to it. With no room there it is put back, and the answer is false.
    bool drop(Place target);

    /// Sends a die to the rack, unless it is in the best cluster.
    void returnTile(DieIndex die);
    void collectTiles();

    void setVerdicts(const PerDie<Verdict>& verdicts);

private:
    bool isFree(Place place) const { return isInside(place) && !dieAt(place); }
    std::optional<Place> landingPlace(Place target) const;

    PerDie<Tile> dice_;
    std::optional<DieIndex> selectedLetter_;
};

}  // namespace quibbix::round
