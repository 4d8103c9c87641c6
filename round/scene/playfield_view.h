/*
 * Keeps pointers to the groups and images that refresh works on, and const references to the round
 * and its letters, which must outlive the view. The view never changes the round.
 */
#pragma once

#include "platform/display/image.h"
#include "round/rules/round.h"

namespace quibbix::round {

/// Draws the board, the rack and the dice of a round.
class PlayfieldView : public Node {
public:
    PlayfieldView(Stage& stage, const Round& round, const LetterSet& letters);

    void refresh();

private:
    struct Die {
        Image* letterImage = nullptr;
        // The colour the image was last given, by which setColor tells whether the picture must
        // change.
        DieColor color = DieColor::White;
    };

    Node& groupOf(Grid grid) const { return grid == Grid::Board ? *boardGroup_ : *rackGroup_; }
    Rect tileBox(Place place) const;
    void addSquares();
    void addRack();
    Die newTile(const Tile& tile);
    void setColor(Die& die, const Tile& tile) const;
    void refreshDie(DieIndex index);

    const Round& round_;
    const LetterSet& letters_;
    Node* boardGroup_ = nullptr;
    Node* rackGroup_ = nullptr;
    Node* selectedableGroup_ = nullptr;
    PerDie<Die> dice_;
};

}  // namespace quibbix::round
