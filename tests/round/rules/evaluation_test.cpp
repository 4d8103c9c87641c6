/*
 * Lays dice from small pictures, has them judged, and compares score, colours, cheers, bingo,
 * layout and penalty with values worked out by hand. judge writes the verdicts back onto the
 * board, so colorsOn, diceArrayOf and minusScoreOf have to come after it. The next judge call on
 * the same board starts from the marks the last one left.
 */
#include "round/rules/board/evaluation.h"

#include <gtest/gtest.h>

#include "round/rules/result/round_result.h"
#include "tests/round/rules/laid_board.h"

namespace quibbix::round {
namespace {

bool isWord(std::string_view word) {
    return !contains(word, "x");
}

Evaluation judge(Board& board, const LevelGrid* level = nullptr) {
    const Evaluation evaluation = evaluateBoard(board, level, isWord);
    board.setVerdicts(evaluation.verdicts);
    return evaluation;
}

// Colours come in die order, which on a laid board is reading order; dice on the rack are skipped.
// The letter is picked by the enum's number, so reordering DieColor breaks the expectations.
std::string colorsOn(const Board& board) {
    std::string colors;
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        if (board.onGameBoard(die)) colors += "wgrvh"[static_cast<int>(board.dice()[die].verdict.color)];
    }
    return colors;
}

TEST(Evaluation, ScoresAndColours) {
    using enum Premium;
    // With c at 3 and a and t at 1, TL makes cat 9 + 1 + 1 = 11, and c serving both cat and car
    // makes 22. A t that also stands in the non-word tx counts nothing, hence 4, or 8 with DW. Its
    // v or h tells whether the failing word runs down or across. When no cluster is worth more
    // than zero, valid words stay white; of two equal clusters the first wins.
    const struct {
        const char* picture;
        std::array<Premium, boardSize> firstRow;
        int score;
        const char* colors;
    } cases[] = {
        {"cat", {}, 5, "ggg"},
        {"cat/..o", {}, 7, "gggg"},
        {"cat", {TL}, 11, "ggg"},
        {"cat", {Empty, Empty, DW}, 10, "ggg"},
        {"cat", {TW, Empty, TW}, 45, "ggg"},
        {"cat/a/r", {TL}, 22, "ggggg"},
        {"cat/a/r", {DL, DW}, 24, "ggggg"},
        {"cat", {Empty, DLN}, 2, "ggg"},
        {"cat", {Empty, DWN}, 0, "www"},
        {"cat", {TLN, DWN}, 0, "www"},
        {"cat", {TWN, Empty, TWN}, 0, "www"},
        {"cat", {DWN, TWN}, 30, "ggg"},
        {"at", {DLN, DL}, 0, "ww"},
        // QQQQ down from the a adds 41, which shows what the negative words are worth: -10, -22, -45.
        {"cat/.q/.q/.q/.q", {DWN}, 31, "ggggggg"},
        {"cat/.q/.q/.q/.q", {TLN, Empty, DWN}, 19, "ggggggg"},
        {"cat/.q/.q/.q/.q/.q", {TWN, Empty, TWN}, 6, "gggggggg"},
        {"cat/..x", {}, 4, "ggvr"},
        {"cat/..x", {Empty, Empty, DW}, 8, "ggvr"},
        {"c/a/tx", {}, 4, "gghr"},
        {"c/.a/..t", {}, 0, "rrr"},
        {"cat.act", {}, 5, "gggwww"},
        {"to.cat", {}, 5, "wwggg"},
        {"c.t/a.o/tar", {}, 11, "ggggggg"},
    };
    for (const auto& [picture, firstRow, score, colors] : cases) {
        Board board = laidBoard(picture);
        const LevelGrid level{firstRow};
        EXPECT_EQ(judge(board, &level).best.score, score) << picture;
        EXPECT_EQ(colorsOn(board), colors) << picture;
    }
}

// Twenty tens make 200, and twenty TW squares multiply that by 3^20, about 3.5 billion. The
// product is far beyond 32 bits, so the score has to stop at a cap.
TEST(Evaluation, ARowOfTripleWordsDoesNotOverflow) {
    LevelGrid level{};
    level[0].fill(Premium::TW);
    Board board = laidBoard("zzzzzzzzzzzzzzzzzzzz");
    EXPECT_EQ(judge(board, &level).best.score, 2'000'000'000);
}

TEST(Evaluation, ALongWordIsCheeredOnce) {
    Board board = laidBoard("planet");
    const Evaluation first = judge(board);
    EXPECT_TRUE(first.newLongWord);
    EXPECT_EQ(first.best.longWords, 1);
    EXPECT_EQ(first.best.numInLongestWord, 6);

    // The steps share one board and their order matters, since each starts from the marks of the
    // one before.
    const auto cheersAfter = [&](DieIndex die, Place place) {
        lay(board, die, place);
        return judge(board).newLongWord;
    };
    EXPECT_FALSE(cheersAfter(6, {Grid::Board, {7, 1}})) << "made longer";
    EXPECT_FALSE(cheersAfter(6, {Grid::Board, {9, 9}})) << "cut back to six";
    EXPECT_FALSE(cheersAfter(5, {Grid::Rack, {6, 1}})) << "cut to five";
    EXPECT_FALSE(cheersAfter(5, {Grid::Board, {6, 1}})) << "the die kept its mark on the rack";
    EXPECT_FALSE(cheersAfter(5, {Grid::Board, {9, 5}})) << "red, so the mark goes";
    EXPECT_TRUE(cheersAfter(5, {Grid::Board, {6, 1}}));
}

TEST(Evaluation, ABingoIsTwentyGreenDice) {
    Board whole = laidBoard("aaaaaaaaaa/aaaaaaaaaa");
    EXPECT_TRUE(judge(whole).isBingo);

    // Both rows are words, so all twenty dice join the best cluster, but the last column spells qq
    // and keeps its two dice from being plain green.
    const Evaluation crossed =
        evaluateBoard(laidBoard("aaaaaaaaaq/aaaaaaaaaq"), nullptr, [](std::string_view word) { return word != "qq"; });
    EXPECT_TRUE(crossed.best.tiles.all());
    EXPECT_FALSE(crossed.isBingo);
}

// A die that is not green costs its letter value, even the t of cat above the x: 16 for the e
// dice, 8 for x and 1 for t make -25. Coordinates count from the cluster's top left, and the
// leading number here equals the largest of them.
TEST(Evaluation, TheLayoutHoldsTheBestClusterAndEveryDieThatIsNotGreenCosts) {
    const struct {
        const char* picture;
        const char* diceArray;
        int minusScore;
    } cases[] = {
        {"ax", "[-99]", -27},
        {"/..cat/....x", R"([2,["c",0,0],["a",1,0],["t",2,0]])", -25},
        {"/.c/.a.to/.t/.s", R"([3,["c",0,0],["a",0,1],["t",0,2],["s",0,3]])", -16},
    };
    for (const auto& [picture, diceArray, minusScore] : cases) {
        Board board = laidBoard(picture);
        judge(board);
        EXPECT_EQ(diceArrayOf(board), diceArray);
        EXPECT_EQ(minusScoreOf(board), minusScore) << picture;
    }
}

}  // namespace
}  // namespace quibbix::round
