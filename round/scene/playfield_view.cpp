/*
 * Builds the nodes for the squares, the slots and the dice once, and on refresh moves them to
 * match the round. The board's group carries the pan and zoom, so squares and placed dice need
 * only positions within the grid. A die changes its parent as it goes between rack, board and
 * finger, and dice_ uses the same index as the round's own dice.
 */
#include "round/scene/playfield_view.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"

namespace quibbix::round {
namespace {

// The squares have this colour in their corners.
constexpr Colour gapColour = Colour::hex(0x0C2C31);
constexpr Colour slotColour = Colour::hex(0x09242A);

}  // namespace

PlayfieldView::PlayfieldView(Stage& stage, const Round& round, const LetterSet& letters)
    : Node(stage, stage.content()), round_(round), letters_(letters) {
    addSquares();
    addRack();
    // Added after the board and the rack, so that a dragged die is drawn above both.
    selectedableGroup_ = &add();
    refresh();
}

Rect PlayfieldView::tileBox(Place place) const {
    const Playfield& field = round_.field();
    return Rect::around(field.cellPosition(place), {field.tileSize(), field.tileSize()});
}

void PlayfieldView::addSquares() {
    Node& parentGroup = add<Container>(round_.field().boardView());
    parentGroup.add<Rectangle>(parentGroup.localBox(), gapColour);
    boardGroup_ = &parentGroup.add();
    for (int row = 1; row <= boardSize; ++row) {
        for (int col = 1; col <= boardSize; ++col) {
            const Place place{Grid::Board, {col, row}};
            boardGroup_->add<Image>(squareImage(letters_, premiumAt(round_.level(), place.cell)), tileBox(place));
        }
    }
}

// Every die starts in a slot of its own.
void PlayfieldView::addRack() {
    rackGroup_ = &add();
    rackGroup_->setPosition(round_.field().originOf(Grid::Rack));
    for (const Tile& tile : round_.board().dice()) {
        const Rect box = tileBox(tile.place);
        rackGroup_->add<Rectangle>(box, slotColour, 0.15F * box.width);
    }
    for (DieIndex index = 0; index < smallBoardnrOfCells; ++index) {
        dice_[index] = newTile(round_.board().dice()[index]);
    }
}

PlayfieldView::Die PlayfieldView::newTile(const Tile& tile) {
    auto& image = rackGroup_->add<Image>(dieImage(letters_, tile.letter, tile.verdict.color), tileBox(tile.place));
    image.setAnchor(anchor::centre);
    return {&image, tile.verdict.color};
}

void PlayfieldView::setColor(Die& die, const Tile& tile) const {
    // The picture is set anew only when the colour differs, since refresh runs on every move of a
    // finger.
    if (std::exchange(die.color, tile.verdict.color) != tile.verdict.color)
        die.letterImage->setPath(dieImage(letters_, tile.letter, die.color));
}

void PlayfieldView::refresh() {
    const Playfield& field = round_.field();
    // The origin is a screen position, but the group sits in a container at the view's corner, so
    // the corner is taken off. With the corner at (0, 40) and the origin at (-20, 30), the group
    // goes to (-20, -10).
    boardGroup_->setPosition(field.originOf(Grid::Board) - field.boardView().point(anchor::topLeft));
    boardGroup_->setScale(field.scaleOf(Grid::Board));
    for (DieIndex index = 0; index < smallBoardnrOfCells; ++index) {
        refreshDie(index);
    }
}

void PlayfieldView::refreshDie(DieIndex index) {
    const Playfield& field = round_.field();
    const Tile& tile = round_.board().dice()[index];
    setColor(dice_[index], tile);

    Image* const image = dice_[index].letterImage;
    const bool dragged = round_.board().selectedLetter() == index;
    Node& group = dragged ? *selectedableGroup_ : groupOf(tile.place.grid);
    if (image->parent() != &group) image->moveInto(group);
    // The group of the dragged die is never moved or scaled, so the die takes the drag point as it
    // is and must bring the board's scale itself. Elsewhere the group adds its own position and
    // scale.
    image->setPosition(dragged ? round_.dragPoint() : field.cellPosition(tile.place));
    image->setScale(dragged ? field.scaleOf(Grid::Board) : round_.dieScale(index));
}

}  // namespace quibbix::round
