/*
 * Checks which letters a round is played with and where a dropped die lands. Dealt letters are
 * either kept as they are or replaced by a draw. The drops start from boards laid from small
 * pictures, whose rows are parted by slashes.
 */
#include <gtest/gtest.h>

#include "platform/system/random.h"
#include "tests/round/rules/laid_board.h"
#include "tests/support/fixed_clock.h"

namespace quibbix::round {
namespace {

TEST(Board, DealtLettersAreUsedOnlyIfTheyAreTwentyOfTheAlphabet) {
    const LetterSet& swedish = letterSetOf(WordList::SaolNonStrict);
    Random random(0);
    const auto lettersFor = [&](std::string_view dealt) {
        return roundLetters(splitCharacters(dealt), swedish, random, FixedClock(1));
    };

    const auto letters = lettersFor("åbcdefghijÖlmnopqrst");
    EXPECT_EQ(letters, splitCharacters("åbcdefghijÖlmnopqrst"));
    const Board board(letters, swedish);
    EXPECT_EQ(dieImage(swedish, board.dice()[0].letter, DieColor::Horizontal), "tilesSwe/Å_horizontal.png");
    EXPECT_EQ(board.dice()[0].score, 4);
    // The rack is ten wide, so the tenth die ends the first row and the eleventh begins the
    // second.
    EXPECT_EQ(board.dieAt({Grid::Rack, {10, 1}}), 9);
    EXPECT_EQ(board.dieAt({Grid::Rack, {1, 2}}), 10);

    const auto drawn = splitCharacters(createDiceString(1, swedish, random, FixedClock(1)));
    // Too few, 19, 21, and twenty with characters outside the alphabet: each must give the same
    // draw, although they share one generator.
    for (const char* dealt : {"", "abcdefghijklmnopqrs", "abcdefghijklmnopqrstu", "../defghijklmnopqrst"}) {
        EXPECT_EQ(lettersFor(dealt), drawn) << dealt;
    }
}

TEST(Board, ADropSlidesToTheFirstFreeNeighbour) {
    // Neighbours are tried row by row from the upper left, so with {2, 2} taken the die goes to
    // {1, 1}, then {1, 2}, and at last {3, 3}. A target just off the board may still have
    // neighbours on it; {27, 2} has none. A rack drop with no free neighbour goes to {10, 2},
    // where die 19 came from.
    const struct {
        const char* picture;
        Place target;
        std::optional<Cell> landing;
    } cases[] = {
        {"/.a", {Grid::Board, {2, 2}}, Cell{1, 1}},        {"aaa/.a", {Grid::Board, {2, 2}}, Cell{1, 2}},
        {"aaa/aaa/aa", {Grid::Board, {2, 2}}, Cell{3, 3}}, {"aaa/aaa/aaa", {Grid::Board, {2, 2}}, std::nullopt},
        {"", {Grid::Board, {0, 2}}, Cell{1, 1}},           {"a/a", {Grid::Board, {0, 2}}, Cell{1, 3}},
        {"", {Grid::Board, {27, 2}}, std::nullopt},        {"aa", {Grid::Rack, {3, 2}}, Cell{2, 1}},
        {"aa", {Grid::Rack, {5, 1}}, Cell{10, 2}},         {"aa", {Grid::Rack, {1, 9}}, Cell{10, 2}},
    };
    for (const auto& [picture, target, landing] : cases) {
        Board board = laidBoard(picture);
        // Read before the drop, because a refused die must still be where it was.
        const Place expected = landing ? Place{target.grid, *landing} : board.dice()[19].place;
        EXPECT_EQ(lay(board, 19, target), landing.has_value()) << picture;
        EXPECT_EQ(board.dieAt(expected), 19) << picture;
    }
}

}  // namespace
}  // namespace quibbix::round
