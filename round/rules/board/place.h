#pragma once

#include "app/words/letter_set.h"
#include "app/words/level_grid.h"

namespace quibbix::round {

enum class Grid { Board, Rack };

/// Counted from 1, from the top left. It may lie outside its grid.
struct Cell {
    int col = 1;
    int row = 1;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.col + b.col, a.row + b.row}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.col - b.col, a.row - b.row}; }
    friend constexpr bool operator==(Cell, Cell) = default;
};

struct Place {
    Grid grid = Grid::Rack;
    Cell cell;

    friend constexpr bool operator==(Place, Place) = default;
};

inline constexpr int smallboardnrOfRows = 2;

constexpr int widthOf(Grid grid) {
    return grid == Grid::Board ? boardSize : smallBoardnrOfCells / smallboardnrOfRows;
}

constexpr int heightOf(Grid grid) {
    return grid == Grid::Board ? boardSize : smallboardnrOfRows;
}

constexpr bool isInside(Place place) {
    const auto [col, row] = place.cell;
    return col >= 1 && col <= widthOf(place.grid) && row >= 1 && row <= heightOf(place.grid);
}

/// A normal round has no level, and only plain squares.
constexpr Premium premiumAt(const LevelGrid* level, Cell cell) {
    return level != nullptr ? (*level)[cell.row - 1][cell.col - 1] : Premium::Empty;
}

}  // namespace quibbix::round
