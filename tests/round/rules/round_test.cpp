/*
 * Plays whole rounds through touches and frames, without drawing anything. The fixture starts a
 * round, skips its countdown and turns places into screen points, so the tests speak of dice and
 * squares while the round gets raw touches. Touches carry the fixture's own now, and the round's
 * clock moves on only in frame. A test can thus time taps without using up the round.
 */
#include "round/rules/round.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/system/random.h"
#include "platform/text/strings.h"

namespace quibbix::round {
namespace {

constexpr Place rack(int col, int row = 1) {
    return {Grid::Rack, {col, row}};
}

// Row 13 is the middle of the board, which is in view when a round starts.
constexpr Place square(int col, int row = 13) {
    return {Grid::Board, {col, row}};
}

/// A round whose clock began to run at 0. Everything without an x is a word.
class RunningRound : public testing::Test {
protected:
    RunningRound() { start({}); }

    // Replaces the round the constructor made and overwrites the letters and screen of the given
    // setup. With the default letters die 0 is c, 1 is a, 2 is t, 3 is x, and the rest are e.
    void start(RoundSetup setup, std::string_view letters = "catxeeeeeeeeeeeeeeee") {
        setup.letters = splitCharacters(letters);
        setup.screen = {0, 0, 320, 570};
        game = std::make_unique<Round>(setup, [](std::string_view word) { return !contains(word, "x"); });
        // The countdown needs this order: the touch allows it, the frame at -3 starts it and the
        // one at 0 ends it.
        game->touchCover();
        std::ignore = game->frame(-3s);
        std::ignore = game->frame(0s);
    }

    Point at(Place place) const { return game->field().screenPosition(place); }
    float scale() const { return game->field().scaleOf(Grid::Board); }
    std::optional<DieIndex> dieAt(Place place) const { return game->board().dieAt(place); }
    std::optional<DieIndex> dragged() const { return game->board().selectedLetter(); }

    RoundEvents down(Point point, int finger = 1) { return game->touchBegan({finger, point}, now); }
    RoundEvents up(Point point, int finger = 1) { return game->touchEnded({finger, point}); }

    RoundEvents drag(Place from, Place to) {
        down(at(from));
        game->touchMoved({1, at(to)});
        return up(at(to));
    }

    // A tap takes no time here, so the pause is the whole distance between two taps.
    void tapAfter(Millis pause, Point point) {
        now += pause;
        down(point);
        up(point);
    }

    void layCat() {
        for (int col = 1; col <= 3; ++col) {
            drag(rack(col), square(10 + col));
        }
    }

    std::unique_ptr<Round> game;
    Millis now = 0ms;
};

TEST_F(RunningRound, ADraggedDieFollowsTheFingerAndScoresWhereItLands) {
    drag(rack(1), square(11));
    down(at(rack(2)));
    // Finger 1 took the die up, yet a move by finger 2 carries it too.
    game->touchMoved({2, {40, 50}});
    EXPECT_EQ(dragged(), 1);
    EXPECT_EQ(game->dragPoint(), (Point{40, 50}));
    EXPECT_TRUE(up(at(square(12))).evaluated);
    // c and a make 3 + 1.
    EXPECT_EQ(game->score(), 4);

    down(at(square(12)));
    EXPECT_FALSE(up({160, 400}).evaluated) << "let go between the board and the rack";
    EXPECT_EQ(dieAt(square(12)), 1);
}

TEST_F(RunningRound, ADoubleTapReturnsOnlyADieThatIsInNoWord) {
    layCat();
    drag(rack(4), square(15));
    // The c is in a word, so two quick taps leave it where it is.
    tapAfter(1s, at(square(11)));
    tapAfter(100ms, at(square(11)));
    EXPECT_EQ(dieAt(square(11)), 0);

    tapAfter(100ms, at(square(15)));
    // 500 ms is just too slow, so this counts as a first tap again. The touch on square 9 then
    // breaks the next pair, and 499 ms is finally quick enough.
    tapAfter(500ms, at(square(15)));
    drag(square(9), square(9));
    tapAfter(100ms, at(square(15)));
    EXPECT_EQ(dieAt(square(15)), 3) << "too slow, then a move in between";
    tapAfter(499ms, at(square(15)));
    EXPECT_EQ(dieAt(rack(1)), 3);
}

TEST_F(RunningRound, CollectLeavesTheBestClusterAndPutsADraggedDieBackFirst) {
    layCat();
    drag(rack(4), square(13, 14));
    drag(rack(5), square(11, 10));
    // Die 5 now rests at the rack's first place and is held when the tiles are collected. It has
    // to go back there first, or a collected die would take that place; dice 3 and 4 get the next
    // free ones.
    drag(rack(6), rack(1));
    down(at(rack(1)));

    EXPECT_TRUE(game->collectTiles().evaluated);
    up(at(square(15)));
    EXPECT_EQ(dieAt(rack(1)), 5);
    EXPECT_EQ(dieAt(rack(2)), 3);
    EXPECT_EQ(dieAt(rack(3)), 4);
    // With the x gone, the t counts again: 5 instead of 4.
    EXPECT_EQ(game->score(), 5);
    EXPECT_EQ(game->board().dice()[3].verdict.color, DieColor::White);
}

TEST_F(RunningRound, OneFingerPansAndTwoPinch) {
    const Point centre = game->field().boardCentre();
    down({100, 100});
    game->touchMoved({1, {120, 90}});
    EXPECT_EQ(game->field().boardCentre(), centre + (Point{20, -10}));

    down({120, 190}, 2);
    game->touchMoved({2, {120, 290}});
    // The fingers go from 100 apart to 200, which doubles the scale of 1.1. The centre lay 60 and
    // 49.5 from their midpoint; that doubles to 120 and 99, now from the midpoint (120, 190).
    EXPECT_FLOAT_EQ(scale(), 2.2F);
    EXPECT_EQ(game->field().boardCentre(), (Point{240, 289}));
    // Measured from 200 apart at 2.2: 5 and 40 apart would give a scale below the lower limit, and
    // 370 would give 4.07, above 4.
    for (const float refused : {95.0F, 130.0F, 460.0F}) {
        game->touchMoved({2, {120, refused}});
        EXPECT_FLOAT_EQ(scale(), 2.2F);
    }

    // When finger 1 lifts, the pinch has to measure anew between fingers 2 and 3. Keeping the old
    // distance would make the board jump at the next move.
    down({20, 20}, 3);
    up({120, 90}, 1);
    game->touchMoved({3, {20, 20}});
    EXPECT_FLOAT_EQ(scale(), 2.2F) << "the two that remain go on without a jump";
}

TEST_F(RunningRound, ASecondFingerPinchesDuringABoardDragButNotDuringARackDrag) {
    down(at(rack(1)));
    down({10, 10}, 2);
    down(at(rack(2)), 3);
    EXPECT_EQ(dragged(), 0);
    // Finger 2 ends the drag that finger 1 began, and the die lands where finger 2 lifts.
    up(at(square(13)), 2);

    down(at(square(13)));
    game->touchMoved({1, {100, 100}});
    // The pinch takes over from the drag, so the die returns to its square before the board is
    // scaled.
    down({100, 200}, 2);
    EXPECT_EQ(dieAt(square(13)), 0);
    game->touchMoved({2, {100, 300}});
    EXPECT_FLOAT_EQ(scale(), 2.2F);
}

TEST_F(RunningRound, NoDieIsTakenUpWhileAnotherIsDragged) {
    layCat();
    down(at(square(11)));
    down(at(rack(5)), 2);
    // Neither a die on the rack nor one on the board may replace the one in hand, or that one
    // would be left without a landing.
    down(at(square(12)), 3);
    EXPECT_EQ(dragged(), 0);
}

TEST_F(RunningRound, ADoubleTapOnAnEmptySquareZoomsIfThePlayerWantsIt) {
    tapAfter(0ms, {50, 50});
    tapAfter(100ms, {50, 50});
    EXPECT_EQ(scale(), 1.1F);

    start({.doubleClickZoom = true});
    // 400 ms is too late, and 10 points to the side is too far, while 9 is close enough. The zoom
    // goes from 1.1 to 2.1 and from there to 0.9; the tap 1 ms later changes nothing.
    const struct {
        Millis pause;
        Point point;
        float scale;
    } taps[] = {{0ms, {50, 50}, 1.1F},   {400ms, {50, 50}, 1.1F}, {100ms, {60, 50}, 1.1F},
                {200ms, {69, 59}, 2.1F}, {199ms, {60, 50}, 0.9F}, {1ms, {60, 50}, 0.9F}};
    for (const auto& tap : taps) {
        tapAfter(tap.pause, tap.point);
        EXPECT_EQ(scale(), tap.scale) << now.count();
    }
}

TEST_F(RunningRound, ASuspendPutsTheDieBackAndTouchesWaitForTheCountdown) {
    down(at(rack(1)));
    game->suspend();
    // The die has to lie in its place before the countdown, as its finger may never be lifted over
    // the app.
    EXPECT_EQ(dieAt(rack(1)), 0);
    game->suspendFix(5s);
    EXPECT_FALSE(drag(rack(1), square(13)).evaluated);
    std::ignore = game->frame(8s);
    EXPECT_TRUE(drag(rack(1), square(13)).evaluated);
}

TEST_F(RunningRound, TheTimeOutPutsTheDieBackAndLocksTheDice) {
    layCat();
    down(at(square(13)));
    EXPECT_TRUE(game->frame(45100ms).timeUp);
    // The t is already back on its square, so neither this lift nor the drag after it may change
    // the result.
    up(at(rack(1)));
    drag(square(11), rack(1));

    const RoundResult result = game->endRound();
    EXPECT_EQ(result.score, 5);
    // The x costs 8 and the sixteen e dice 1 each.
    EXPECT_EQ(result.minusScore, -24);
    EXPECT_EQ(result.timeLeftBingo, 0);
    EXPECT_EQ(result.numInLongestWord, 3);
    EXPECT_FALSE(result.isBingo);
    EXPECT_TRUE(result.isOffline());
}

TEST_F(RunningRound, ASpecialRoundIsLongerAndUnusedDiceCostNothing) {
    LevelGrid level{};
    // Indices count from 0, so this is square(11), where layCat puts the c: 3 * 3 + 1 + 1 = 11.
    level[12][10] = Premium::TL;
    start({.level = level});
    EXPECT_EQ(game->clock().secondsLeft(), 90);
    layCat();
    // The die on the premium square is drawn slightly smaller than the others.
    EXPECT_EQ(game->dieScale(0), 0.95F);
    EXPECT_EQ(game->dieScale(1), 1);
    EXPECT_EQ(game->endRound().score, 11);
    EXPECT_EQ(game->endRound().minusScore, 0);

    start({.level = level, .time = 270s});
    EXPECT_EQ(game->clock().secondsLeft(), 270);
}

TEST_F(RunningRound, ABingoStopsTheClockOnce) {
    start({.wordList = WordList::SaolNonStrict, .online = OnlineRound{2, "77", true}}, "åaaaaaaaaaaaaaaaaaaa");
    // 45 - 32.3 leaves 12.7 seconds, reported below as 12.
    std::ignore = game->frame(32300ms);
    for (int die = 0; die < 20; ++die) {
        // Rows of 7, 7 and 6 dice, filled from the right, which is why the first die ends up at
        // column 6 of the layout. Each row counts as a long word. The bingo may come with the last
        // die only.
        EXPECT_EQ(drag(rack(die % 10 + 1, die / 10 + 1), square(16 - die % 7, 12 + die / 7)).bingo, die == 19);
    }
    // The board is still full of green dice, but the bingo is not announced again, and the stopped
    // clock does not run out at 50.
    EXPECT_FALSE(game->collectTiles().bingo);
    EXPECT_FALSE(game->frame(50s).timeUp);

    const RoundResult result = game->endRound();
    EXPECT_TRUE(result.isBingo);
    EXPECT_EQ(result.timeLeftBingo, 12);
    EXPECT_EQ(result.nrOfLongWords, 3);
    EXPECT_EQ(result.letters.front(), "å");
    EXPECT_TRUE(result.diceArray.starts_with(R"([6,["Å",6,0],["a",5,0],)")) << result.diceArray;
    EXPECT_EQ(result.online.value().gameId, "77");
}

TEST_F(RunningRound, NoStormOfFingersStacksTwoDiceOrLosesTheBoard) {
    // Ten dice are x, so a bingo cannot lock the dice halfway, and with no frame in the loop the
    // time cannot run out either.
    start({.doubleClickZoom = true}, "xxxxxxxxxxaaaaaaaaaa");
    Random random(1);
    int moves = 0;
    for (int step = 0; step < 5000; ++step, now += 40ms) {
        // A coarse lattice, so that fingers often meet dice and each other.
        const Point point{40.0F * random.between(-1, 8), 40.0F * random.between(7, 12)};
        const int finger = random.between(1, 4);
        const int action = random.between(1, 100);
        if (action <= 35) down(point, finger);
        if (action > 35 && action <= 55) game->touchMoved({finger, point});
        if (action > 55 && action <= 96) moves += up(point, finger).evaluated ? 1 : 0;
        if (action == 97) std::ignore = game->collectTiles();
        if (action > 97) game->zoomStep(point, 0.8F);

        const PerDie<Tile>& dice = game->board().dice();
        // This holds in the middle of a drag too: the die in hand keeps a place of its own.
        for (const Tile& die : dice) {
            ASSERT_TRUE(isInside(die.place));
            ASSERT_EQ(std::ranges::count(dice, die.place, &Tile::place), 1) << step;
        }
        ASSERT_TRUE(scale() > 0.49F && scale() <= 4) << step;
    }
    // Guards the test itself, as storms that move nothing would pass all the checks above.
    EXPECT_GT(moves, 100);
}

}  // namespace
}  // namespace quibbix::round
