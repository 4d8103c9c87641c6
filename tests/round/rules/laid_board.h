#pragma once

#include <string>
#include <string_view>

#include "platform/text/strings.h"
#include "round/rules/board/board.h"

namespace quibbix::round {

inline bool lay(Board& board, DieIndex die, Place target) {
    board.takeUp(die);
    return board.drop(target);
}

/// English dice laid from the top left as pictured: "cat/..o". They are numbered in reading order, and any that are
/// left over lie on the rack as e.
inline Board laidBoard(std::string_view picture) {
    std::string letters(picture);
    std::erase_if(letters, [](char symbol) { return symbol == '.' || symbol == '/'; });
    letters.resize(smallBoardnrOfCells, 'e');

    Board board(splitCharacters(letters), letterSetOf(WordList::Sowpods));
    DieIndex die = 0;
    Cell cell;
    for (const char symbol : picture) {
        if (symbol != '.' && symbol != '/') lay(board, die++, {Grid::Board, cell});
        cell = symbol == '/' ? Cell{1, cell.row + 1} : cell + Cell{1, 0};
    }
    return board;
}

}  // namespace quibbix::round
