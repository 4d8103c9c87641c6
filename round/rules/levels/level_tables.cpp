/*
 * Holds the special boards as pictures in text and turns them into grids of squares while
 * compiling. `drawn` gives each symbol a `Premium` and fills the grid row by row from the top
 * left. A picture with an unknown symbol or the wrong number of squares does not compile, so no
 * check is needed at run time. The finished grids are then listed in two arrays, one for online
 * and one for practice levels.
 */
#include "round/rules/levels/level_tables.h"

#include <stdexcept>
#include <string_view>

namespace quibbix::round {
namespace {

// l and L: double and triple letter. w and W: double and triple word. n, N, v and V: their negative twins.
consteval LevelGrid drawn(std::string_view picture) {
    // A symbol's position is the value of its `Premium`: `.` is 0, `w` is 3 and `V` is 8. If the
    // enumerators are reordered or one is put in between, this string has to follow, or the
    // pictures still compile but mean other squares.
    constexpr std::string_view symbolsByCode = ".LlwWNnvV";
    LevelGrid grid{};
    // Counts squares only, so it gives both the place of the next square and, at the end, the size
    // of the picture.
    int count = 0;
    for (const char symbol : picture) {
        // Spaces and line breaks are only layout, including the break right after the opening
        // bracket. Row ends are therefore not checked: a square missing in one row and one too
        // many in the next still compile, with the squares between them shifted. Tabs are not
        // skipped and count as unknown symbols.
        if (symbol == ' ' || symbol == '\n') continue;
        const std::size_t code = symbolsByCode.find(symbol);
        // In a `consteval` function a throw that is reached stops the compilation, so this never
        // becomes an exception in the running program.
        if (code == std::string_view::npos) throw std::invalid_argument("no such square");
        // Row and column count from 0 here, while a `Cell` counts from 1. The first `w` of
        // `compass` is square 52, which gives row 2 and column 2, and `premiumAt` finds it for the
        // cell {3, 3}. `at` checks the range, so a picture with one square too many fails to
        // compile on this line.
        grid.at(count / boardSize).at(count % boardSize) = static_cast<Premium>(code);
        ++count;
    }
    // Only a picture that is too short gets here with a wrong count; one that is too long has
    // already failed at `at`. Without this test the squares left over would silently stay at value
    // 0, the same as `.`.
    if (count != boardSize * boardSize) throw std::invalid_argument("too few squares");
    return grid;
}

// Even-handed, with the great prize in the middle.
constexpr LevelGrid compass = drawn(R"(
    W . . . . . . W . . . . . . . . . W . . . . . . W
    . . . . . L . . . . l . . . l . . . . L . . . . .
    . . w . . . . . . . . . w . . . . . . . . . w . .
    . . . W . . . . . . L . . . L . . . . . . W . . .
    . . . . . . . . w . . . . . . . w . . . . . . . .
    . L . . . . . . . . . . W . . . . . . . . . . L .
    . . . . . . V . . l . . . . . l . . V . . . . . .
    W . . . . . . . . . . L . L . . . . . . . . . . W
    . . . . w . . . w . l . . . l . w . . . w . . . .
    . . . . . . l . . w . . l . . w . . l . . . . . .
    . l . L . . . . l . L . . . L . l . . . . L . l .
    . . . . . . . L . . . . . . . . . L . . . . . . .
    . . w . . W . . . l . . W . . l . . . W . . w . .
    . . . . . . . L . . . . . . . . . L . . . . . . .
    . l . L . . . . l . L . . . L . l . . . . L . l .
    . . . . . . l . . w . . l . . w . . l . . . . . .
    . . . . w . . . w . l . . . l . w . . . w . . . .
    W . . . . . . . . . . L . L . . . . . . . . . . W
    . . . . . . V . . l . . . . . l . . V . . . . . .
    . L . . . . . . . . . . W . . . . . . . . . . L .
    . . . . . . . . w . . . . . . . w . . . . . . . .
    . . . W . . . . . . L . . . L . . . . . . W . . .
    . . w . . . . . . . . . w . . . . . . . . . w . .
    . . . . . L . . . . l . . . l . . . . L . . . . .
    W . . . . . . W . . . . . . . . . W . . . . . . W)");

// Ring within ring; the richer ones have teeth.
constexpr LevelGrid diamonds = drawn(R"(
    . . . . . . w . . . . . W . . . . . w . . . . . .
    . . . . . l . . . . . L . L . . . . . l . . . . .
    . . . . l . . . . . L . . . L . . . . . l . . . .
    . . . w . . . . . L . . . . . L . . . . . w . . .
    . . l . . . . . L . . . . . . . L . . . . . l . .
    . l . . . . . v . . . . W . . . . v . . . . . l .
    w . . . . . W . . . . l . l . . . . W . . . . . w
    . . . . . v . . . . w . . . w . . . . v . . . . .
    . . . . L . . . . n . . . . . n . . . . L . . . .
    . . . L . . . . n . . . L . . . n . . . . L . . .
    . . L . . . . w . . . l . l . . . w . . . . L . .
    . L . . . . l . . . l . . . l . . . l . . . . L .
    W . . . . W . . . L . . w . . L . . . W . . . . W
    . L . . . . l . . . l . . . l . . . l . . . . L .
    . . L . . . . w . . . l . l . . . w . . . . L . .
    . . . L . . . . n . . . L . . . n . . . . L . . .
    . . . . L . . . . n . . . . . n . . . . L . . . .
    . . . . . v . . . . w . . . w . . . . v . . . . .
    w . . . . . W . . . . l . l . . . . W . . . . . w
    . l . . . . . v . . . . W . . . . v . . . . . l .
    . . l . . . . . L . . . . . . . L . . . . . l . .
    . . . w . . . . . L . . . . . L . . . . . w . . .
    . . . . l . . . . . L . . . L . . . . . l . . . .
    . . . . . l . . . . . L . L . . . . . l . . . . .
    . . . . . . w . . . . . W . . . . . w . . . . . .)");

// Four arms that pay those who build in steps.
constexpr LevelGrid pinwheel = drawn(R"(
    . . . . . . . . . . l . . . . . . . . . . . . . .
    . W . . . . . . v W . . . . . . . . . . . . . W .
    . . . . . . . l . . . . . . . . . . . . . . . . .
    . . . . . . L . . . . . . . . . . . . . . . . . .
    . . . . . l . . . . . . . . . l L l w . . . . . .
    . . . . . N . . . . . . . n W . . . . N l . . . .
    . . . . w . . . . . . . L . . . . . . . . L . . .
    . . . . l . . . . . . l . . . . . . . . . . l . .
    . . . . L . . . . . w . . . . . . . . . . . . v .
    . . . . l . . . . . l . . . . . . . . . . . . W .
    . . . . . W . . . . L . . . L l w . . . . . . . l
    . . . . . n . . . . . l . l . . . l . . . . . . .
    . . . . . . L . . . . . . . . . . . L . . . . . .
    . . . . . . . l . . . l . l . . . . . n . . . . .
    l . . . . . . . w l L . . . L . . . . W . . . . .
    . W . . . . . . . . . . . . l . . . . . l . . . .
    . v . . . . . . . . . . . . w . . . . . L . . . .
    . . l . . . . . . . . . . l . . . . . . l . . . .
    . . . L . . . . . . . . L . . . . . . . w . . . .
    . . . . l N . . . . W n . . . . . . . N . . . . .
    . . . . . . w l L l . . . . . . . . . l . . . . .
    . . . . . . . . . . . . . . . . . . L . . . . . .
    . . . . . . . . . . . . . . . . . l . . . . . . .
    . W . . . . . . . . . . . . . W v . . . . . . W .
    . . . . . . . . . . . . . . l . . . . . . . . . .)");

// Evenly planted, and nothing bites.
constexpr LevelGrid orchard = drawn(R"(
    w . . . L . . . w . . . L . . . w . . . L . . . w
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . l . . . l . . . l . . . l . . . l . . . l . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    L . . . W . . . L . . . w . . . L . . . W . . . L
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . l . . . l . . . l . . . l . . . l . . . l . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    w . . . L . . . w . . . L . . . w . . . L . . . w
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . l . . . l . . . l . . . l . . . l . . . l . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    L . . . w . . . L . . . w . . . L . . . w . . . L
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . l . . . l . . . l . . . l . . . l . . . l . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    w . . . L . . . w . . . L . . . w . . . L . . . w
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . l . . . l . . . l . . . l . . . l . . . l . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    L . . . W . . . L . . . w . . . L . . . W . . . L
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . l . . . l . . . l . . . l . . . l . . . l . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    w . . . L . . . w . . . L . . . w . . . L . . . w)");

// A guarded bull's-eye.
constexpr LevelGrid target = drawn(R"(
    . . . . . . . . . . l . W . l . . . . . . . . . .
    . . . . . . . l . . . . . . . . . l . . . . . . .
    . . . . . . l . . . . . . . . . . . l . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . l l w l l . . . . . . . . . .
    . . . . . . . . l l . . . . . l l . . . . . . . .
    . . l . . . l l . . . . . . . . . l l . . . l . .
    . l . . . . l . . . . . . . . . . . l . . . . l .
    . . . . . l . . . . L . L . L . . . . l . . . . .
    . . . . . l . . . w . . . . . w . . . l . . . . .
    l . . . l . . . L . . . n . . . L . . . l . . . l
    . . . . l . . . . . . . . . . . . . . . l . . . .
    W . . . w . . . L . n . W . n . L . . . w . . . W
    . . . . l . . . . . . . . . . . . . . . l . . . .
    l . . . l . . . L . . . n . . . L . . . l . . . l
    . . . . . l . . . w . . . . . w . . . l . . . . .
    . . . . . l . . . . L . L . L . . . . l . . . . .
    . l . . . . l . . . . . . . . . . . l . . . . l .
    . . l . . . l l . . . . . . . . . l l . . . l . .
    . . . . . . . . l l . . . . . l l . . . . . . . .
    . . . . . . . . . . l l w l l . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . l . . . . . . . . . . . l . . . . . .
    . . . . . . . l . . . . . . . . . l . . . . . . .
    . . . . . . . . . . l . W . l . . . . . . . . . .)");

// For long words across: every third row pays, and every sixth has potholes.
constexpr LevelGrid avenues = drawn(R"(
    L . l . w . l . L . l . w . l . L . l . w . l . L
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . v . . l . W . l . . v . . l . W . l . . v . . l
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    L . l . w . l . L . l . w . l . L . l . w . l . L
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    W . l . . v . . l . W . l . . v . . l . W . l . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    L . l . w . l . L . l . w . l . L . l . w . l . L
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . l . W . l . . v . . l . W . l . . v . . l . W
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    L . l . w . l . L . l . w . l . L . l . w . l . L
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    l . . v . . l . W . l . . v . . l . W . l . . v .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    L . l . w . l . L . l . w . l . L . l . w . l . L)");

// Every triple word has two traps beside it.
constexpr LevelGrid minefield = drawn(R"(
    W . . . . . . N W . . . . . . N W . . . . . . N W
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . L . . . L . . . L . . . L . . . L . . . L . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . W v . . . . . . W v . . . . . . W v . . .
    . . . . n . . . . . . . n . . . . . . . n . . . .
    . . L . . . L . . . L . . . L . . . L . . . L . .
    V . . . . . . . V . . . . . . . V . . . . . . . V
    W . . . . . . N W . . . . . . N W . . . . . . N W
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . L . . . L . . . L . . . L . . . L . . . L . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . W v . . . . . . W v . . . . . . W v . . .
    . . . . n . . . . . . . n . . . . . . . n . . . .
    . . L . . . L . . . L . . . L . . . L . . . L . .
    V . . . . . . . V . . . . . . . V . . . . . . . V
    W . . . . . . N W . . . . . . N W . . . . . . N W
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . L . . . L . . . L . . . L . . . L . . . L . .
    . . . . . . . . . . . . . . . . . . . . . . . . .
    . . . . W v . . . . . . W v . . . . . . W v . . .
    . . . . n . . . . . . . n . . . . . . . n . . . .
    . . L . . . L . . . L . . . L . . . L . . . L . .
    V . . . . . . . V . . . . . . . V . . . . . . . V
    W . . . . . . N W . . . . . . N W . . . . . . N W)");

// Rich rays around a centre to keep out of.
constexpr LevelGrid darkStar = drawn(R"(
    N . . . . . l . . . . . W . . . . . l . . . . . N
    . L . . . . . . . . . . . . . . . . . . . . . L .
    . . l . . . . L . . . . L . . . . L . . . . l . .
    . . . W . . . . . . . . . . . . . . . . . W . . .
    . . . . l . . . w . . . l . . . w . . . l . . . .
    . . . . . L . . . . . . . . . . . . . L . . . . .
    l . . . . . l . . L . . w . . L . . l . . . . . l
    . . L . . . . w . . . . . . . . . w . . . . L . .
    . . . . w . . . l . l . L . l . l . . . w . . . .
    . . . . . . L . . L . . . . . L . . L . . . . . .
    . . . . . . . . l . l . l . l . l . . . . . . . .
    . . . . . . . . . . . l . l . . . . . . . . . . .
    W . L . l . w . L . l . V . l . L . w . l . L . W
    . . . . . . . . . . . l . l . . . . . . . . . . .
    . . . . . . . . l . l . l . l . l . . . . . . . .
    . . . . . . L . . L . . . . . L . . L . . . . . .
    . . . . w . . . l . l . L . l . l . . . w . . . .
    . . L . . . . w . . . . . . . . . w . . . . L . .
    l . . . . . l . . L . . w . . L . . l . . . . . l
    . . . . . L . . . . . . . . . . . . . L . . . . .
    . . . . l . . . w . . . l . . . w . . . l . . . .
    . . . W . . . . . . . . . . . . . . . . . W . . .
    . . l . . . . L . . . . L . . . . L . . . . l . .
    . L . . . . . . . . . . . . . . . . . . . . . L .
    N . . . . . l . . . . . W . . . . . l . . . . . N)");

}  // namespace

// The order is part of the data, since an index is all that tells the levels apart here. The size
// is written out: one level too many does not compile, but one too few leaves a last grid with
// only plain squares. All three have some negative squares, so a cluster can lose points on each
// of them.
const std::array<LevelGrid, 3> onlineLevels{compass, diamonds, pinwheel};
// Of these only `orchard` has no negative square, so it is the one practice level where neither
// `letterFactor` nor `wordFactor` can turn negative. The middle of `darkStar` is the opposite
// case: `V`, code 8, at the cell {13, 13}, which triples a word and turns its sign.
const std::array<LevelGrid, 5> practiceLevels{orchard, target, avenues, minefield, darkStar};

}  // namespace quibbix::round
