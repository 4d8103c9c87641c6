/*
 * Plays rounds on a simulated phone from the scene before them to the scene after, and checks what
 * is drawn, heard, sent and handed over. The helpers enter a round, after which time passes
 * through wait and input goes in as taps and touches on the screen. Overview scenes are replaced
 * by a recorder, so a test can read the result that the round passed on. Whatever the phone is
 * given by pointer or reference has to outlive it.
 */
#include <gmock/gmock.h>

#include "app/scenes/round_start.h"
#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "round/summary/finished_round.h"
#include "tests/support/round_play.h"

namespace quibbix::round {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

// The four words lie below each other, and their columns read sash, alto, corn, knee and sews, so
// all twenty dice turn green. Changing a letter can spoil a column and with it the bingo.
constexpr std::string_view bingoLetters = "sacksalonestrewhones";
constexpr std::string_view bingoWords = "sacks/alone/strew/hones";

/// Stands in for both overviews, and keeps what it is handed.
struct Overview : Screen, OverviewHooks {
    explicit Overview(App& app) : Screen(app) {}
    void onWillShow(const SceneParams& params) override {
        // Other parameters leave finished empty, which is how a test sees that no round was handed
        // over.
        if (const auto* given = params.as<FinishedRound>()) finished = *given;
    }
    void reloadRounds() override { ++reloads; }
    void reloadRoundsHistory(bool /*isHistory*/) override {}

    std::optional<FinishedRound> finished;
    int reloads = 0;
};

// Valid only while an overview is the current scene, so the tests check the scene first.
const Overview& overviewOn(const Phone& phone) {
    return *phone.app().scenes.current<Overview>(phone.scene());
}

void enterOnlineRound(Phone& phone) {
    // Lets earlier scene changes end before the scenes are redefined and entered.
    phone.settle();
    for (const auto name : {scene::matchOverview, scene::multiMatchOverview}) {
        // Defined on each call; the factory keeps a reference to the phone's app and runs when the
        // scene is entered.
        phone.app().scenes.define(name, [&app = phone.app()] { return std::make_unique<Overview>(app); });
    }
    phone.enter(scene::matchOverview);
    phone.app().go(
        scene::game, Effect::Fade,
        RoundStartParams{.gameId = "77", .roundNum = 3, .dices = splitCharacters(bingoLetters), .isOpponent = true});
    // The fade into the game still runs after this, which one test below relies on.
    phone.platform().settle();
}

void enterPractice(Phone& phone) {
    phone.settle();
    phone.choose("Try offline");
    phone.choose("PLAY");
}

class OnlineRoundTest : public testing::Test {
protected:
    OnlineRoundTest() {
        phone.signIn();
        enterOnlineRound(phone);
    }

    // The position according to the round's own field, to be compared with what is drawn.
    Point whereIs(DieIndex die) const {
        const Round& round = roundOn(phone);
        return round.field().screenPosition(round.board().dice()[die].place);
    }

    void goAwayFor(Millis time) {
        phone.system(SystemEvent::Suspend);
        phone.wait(time);
        phone.system(SystemEvent::Resume);
    }

    ScriptedPhone phone;
};

TEST(PracticeRound, RunsOutOfTimeAndReturnsToTheStartScreen) {
    ScriptedPhone phone;
    enterPractice(phone);
    phone.wait(500ms);
    // Half a second in, the list is about a third loaded; loading is spread out so that the screen
    // can show it.
    EXPECT_THAT(phone.texts(), ElementsAre("Loading wordlist", testing::MatchesRegex("3[0-9] %")));
    phone.wait(1500ms);
    // Back does not leave the round from its cover, and an untouched cover asks for no frames.
    phone.back();
    EXPECT_THAT(phone.texts(), ElementsAre("Click to", "PLAY", "Wordlist: English"));
    EXPECT_FALSE(phone.platform().timers.wantsFrames());

    phone.tap("PLAY");
    for (const char* count : {"3", "2", "1"}) {
        // Three times 990 ms stays just inside each of the three seconds. Cancel is not offered
        // until the countdown is over.
        phone.wait(990ms);
        EXPECT_THAT(phone.texts(), ElementsAre("Collect", "90", "0", count));
    }
    // 2.97 + 83.5 seconds since the tap, less 3 for the countdown, leave about 6.5 of the 90. That
    // is just before the ticking starts, so nothing has been played yet.
    phone.wait(83'500ms);
    EXPECT_THAT(phone.texts(), ElementsAre("Collect", "Cancel", "6", "0"));
    EXPECT_FALSE(phone.platform().timers.wantsFrames());
    EXPECT_THAT(phone.audio().played, IsEmpty());

    // About 0.1 seconds remain after this wait, and the next one passes the end.
    phone.wait(6400ms);
    EXPECT_EQ(phone.alert(), nullptr);
    phone.wait(200ms);
    EXPECT_THAT(phone.audio().played, ElementsAre("sounds/clock.mp3", "sounds/end2.mp3"));
    EXPECT_EQ(phone.takeAlert(), "Game finished: Time is up");
    phone.settle();
    // Back does not skip the summary either.
    phone.back();
    EXPECT_TRUE(phone.sees("Bingo time left [1p*s]: "));
    EXPECT_EQ(leaveSummary(phone), 0);
    EXPECT_EQ(phone.scene(), scene::startscreen);
    // A practice round makes no request at all, not even for its result.
    EXPECT_THAT(phone.net.endpoints(), IsEmpty());
    EXPECT_FALSE(phone.platform().exitRequested());
}

TEST(PracticeRound, ScoresInEveryLanguageAndLoadsEachListOnce) {
    ScriptedPhone phone;
    phone.state().sound = false;
    for (const WordList list : {WordList::Sowpods, WordList::SaolNonStrict, WordList::NsfOrdlisten}) {
        for (const bool isFirstRound : {true, false}) {
            phone.state().currentWordList = list;
            enterPractice(phone);
            // The second round with a list finds it already loaded and goes straight to the cover.
            EXPECT_EQ(phone.sees("Loading wordlist"), isFirstRound);
            EXPECT_GT(playRound(phone), 0) << entryOf(list).key;
        }
    }
    EXPECT_THAT(phone.audio().played, IsEmpty());
}

TEST_F(OnlineRoundTest, BingoReportsItsGoalsAndHandsTheRoundOver) {
    startRound(phone);
    phone.wait(20s);
    layWords(phone, bingoWords);
    EXPECT_THAT(phone.audio().played, ElementsAre("sounds/bingo2.mp3"));

    phone.wait(1500ms);
    for (int look = 0; look < 14; ++look) {
        phone.wait(100ms);
        // The picture pulses between half and 0.7 of its full 440, so each look has to fall within
        // that band.
        EXPECT_NEAR(phone.item("images/bingo.png").box.width / 440, 0.6, 0.101);
    }
    EXPECT_EQ(phone.alert(), nullptr);
    // The alert waits for the animation, and comes about three seconds after the last die.
    phone.wait(200ms);
    EXPECT_FALSE(phone.sees("images/bingo.png"));
    EXPECT_EQ(phone.takeAlert(), "Game finished: You got bonus");
    phone.settle();

    // Each value stands before its label: 64 for green letters, 0 for red ones and for long words,
    // 10 for the bingo, 44 for 22 seconds left, and 118 in all.
    EXPECT_THAT(phone.texts(), ElementsAre("Score", "64p", "Green letters: ", "0p", "Red letters: ", "0p",
                                           "Word 6+ letters [10p]: ", "10p", "Bingo: ", "44p",
                                           "Bingo time left [2p*s]: ", "118p", "Final score: ", "Continue"));
    const auto goals = phone.net.sent("set_goal_done.php");
    ASSERT_EQ(goals.size(), 2);
    // 22 seconds left reach the first two time goals but not the third.
    EXPECT_EQ(goals[0].field("goalNum"), "12");
    EXPECT_EQ(goals[1].field("goalNum"), "13");

    leaveSummary(phone);
    ASSERT_EQ(phone.scene(), scene::matchOverview);
    // The summary's total is what is handed over, not the score of the board alone.
    EXPECT_THAT(overviewOn(phone).finished,
                testing::Optional(
                    testing::FieldsAre(118, 3, "77", true, true, testing::StartsWith(R"([4,["s",0,0],["a",1,0])"))));
}

TEST_F(OnlineRoundTest, MovesShowInTheDiceTheScoreAndTheCheers) {
    const auto cheers = [&] {
        return phone.count("images/excellent.png") + phone.count("images/perfect.png") +
               phone.count("images/super.png");
    };
    startRound(phone);
    layWords(phone, "he//w");
    // Lets the score shrink back first, so that its resting height is measured. The 5 is h at 4
    // and e at 1; the lone w is red.
    phone.wait(1s);
    const float scoreHeight = phone.item("5").box.height;
    EXPECT_TRUE(phone.sees("tilesEng/h_green.png"));
    EXPECT_TRUE(phone.sees("tilesEng/w_red.png"));
    EXPECT_FALSE(phone.sees("tilesEng/w_white.png"));

    // Laid apart from the other dice, clones makes a cluster of 8, which replaces he as the best
    // one. A rising score is shown at double height for a while.
    layWords(phone, "////clones");
    EXPECT_FLOAT_EQ(phone.item("8").box.height, 2 * scoreHeight);
    EXPECT_EQ(cheers(), 1);
    EXPECT_THAT(phone.audio().played, ElementsAre("sounds/longWord2.mp3"));
    phone.wait(2100ms);
    EXPECT_FLOAT_EQ(phone.item("8").box.height, scoreHeight);
    EXPECT_EQ(cheers(), 0);
    // With the effects over, the running round stops asking for frames.
    EXPECT_FALSE(phone.platform().timers.wantsFrames());

    phone.tap("Collect");
    const float rackTop = roundOn(phone).field().rackBox().y;
    EXPECT_GE(phone.item("tilesEng/h_white.png").box.y, rackTop);
    EXPECT_GE(phone.item("tilesEng/w_white.png").box.y, rackTop);
    EXPECT_LT(phone.item("tilesEng/c_green.png").box.y, rackTop);

    // Die 2 is the c. Neither a lone c nor lones is a word, so the score falls to 0, and a falling
    // score is not enlarged.
    moveDie(phone, 2, firstCellInView(phone));
    EXPECT_FLOAT_EQ(phone.item("0").box.height, scoreHeight);
}

TEST_F(OnlineRoundTest, DiceAreDrawnWhereTouchesFindThem) {
    constexpr DieIndex k = 3;
    // Compares the picture's box with the point where a touch would find the die; 30.5 is the
    // tile's width at scale 1.
    const auto expectDrawnAt = [&](std::string_view image, Point centre, float scale) {
        const Rect box = phone.item(image).box;
        EXPECT_NEAR(box.centre().x, centre.x, 0.01);
        EXPECT_NEAR(box.centre().y, centre.y, 0.01);
        EXPECT_NEAR(box.width, 30.5 * scale, 0.01);
    };
    startRound(phone);
    expectDrawnAt("tilesEng/k_white.png", whereIs(k), 1);

    constexpr Point held{160, 200};
    phone.touch(Began, 1, whereIs(k));
    phone.touch(Moved, 1, held);
    // A die from the rack takes on the board's scale of 1.1 as soon as it is held over the board.
    expectDrawnAt("tilesEng/k_white.png", held, 1.1F);
    phone.touch(Ended, 1, held);

    // The drop moves the die from the finger to the centre of a square, so its place is read
    // again. The wheel turns right there, which has to leave that point unmoved.
    const Point dropped = whereIs(k);
    phone.platform().wheel({dropped, 3});
    const float zoom = roundOn(phone).field().scaleOf(Grid::Board);
    EXPECT_GT(zoom, 1.3);
    expectDrawnAt("tilesEng/k_red.png", dropped, zoom);

    // Starts on an empty square, so the board is panned and the die goes with it.
    phone.drag({20, 20}, {60, 90});
    expectDrawnAt("tilesEng/k_red.png", dropped + Point{40, 70}, zoom);
}

TEST_F(OnlineRoundTest, CancelMustBeHeldForTwoSeconds) {
    // Decides which of the two overviews follows the summary.
    phone.state().isMultiplayer = true;
    startRound(phone);
    const Point cancel = phone.item("Cancel").box.centre();
    phone.touch(Began, 1, cancel);
    EXPECT_TRUE(phone.sees("Hold"));
    phone.wait(600ms);
    EXPECT_TRUE(phone.sees("2"));
    // 1.99 seconds in all, just short of the two that a cancel takes.
    phone.wait(1390ms);
    EXPECT_TRUE(phone.sees("1"));
    phone.touch(Ended, 1, cancel);
    phone.wait(100ms);
    EXPECT_EQ(phone.alert(), nullptr);

    layScoringWords(phone);
    cancelRound(phone);
    const int score = leaveSummary(phone);
    ASSERT_EQ(phone.scene(), scene::multiMatchOverview);
    EXPECT_GT(score, 0);
    EXPECT_EQ(overviewOn(phone).finished.value().score, score);
}

TEST_F(OnlineRoundTest, SuspendHidesTheLettersAndResumeCountsDownAgain) {
    startRound(phone);
    const Point home = whereIs(0);
    phone.touch(Began, 1, home);
    phone.touch(Moved, 1, {160, 200});
    phone.system(SystemEvent::Suspend);
    EXPECT_FALSE(phone.sees("tilesEng/k_white.png"));
    // The suspend has put the held die back before the letters are hidden, though its finger was
    // never lifted.
    EXPECT_EQ(whereIs(0), home);

    phone.wait(10s);
    phone.system(SystemEvent::Resume);
    EXPECT_TRUE(phone.sees("3"));
    // The countdown still holds touches back, so this move has to fail.
    moveDie(phone, 0, firstCellInView(phone));
    EXPECT_EQ(whereIs(0), home);

    phone.wait(2950ms);
    // Ten of the 45 seconds went by while away, and the countdown is given back: a little under 35
    // remain.
    EXPECT_THAT(phone.texts(), ElementsAre("Collect", "Cancel", "34", "0"));
    moveDie(phone, 0, firstCellInView(phone));
    EXPECT_NE(whereIs(0), home);

    // Longer than the time left. The round still counts down after the resume, and ends right
    // after that.
    goAwayFor(60s);
    phone.wait(3100ms);
    EXPECT_EQ(phone.takeAlert(), "Game finished: Time is up");
}

TEST_F(OnlineRoundTest, NoInterruptionLeadsToADeadEnd) {
    // The suspensions hit the fade into the game, the waiting cover and the bingo animation in
    // turn. After each one the round has to go on by itself.
    ASSERT_TRUE(phone.platform().scenes.inTransition());
    goAwayFor(5s);
    phone.settle();
    goAwayFor(5s);
    startRound(phone);
    layWords(phone, bingoWords);
    goAwayFor(1s);
    // A foreign alert in the middle of the bingo animation. The round's own alert comes to the
    // front, and closing it has to uncover the other one, which takeAlert then removes.
    phone.app().showError("Unexpected error");
    phone.wait(2100ms);

    ASSERT_EQ(phone.alert()->message, "You got bonus");
    phone.back();
    phone.settle();
    EXPECT_NE(phone.takeAlert(), "");
    EXPECT_GT(leaveSummary(phone), 100);
    EXPECT_EQ(phone.scene(), scene::matchOverview);
}

TEST(BadFilter, LeadsBackWithNothingPlayedAndIsReadAgainNextTime) {
    struct FaultyDisk : Disk {
        // The real file is read first and then spoiled in memory, so the resources stay as they
        // are. An empty spoil lets it through unchanged.
        FileContent read(const std::filesystem::path& path) override {
            FileContent content = Disk::read(path);
            if (path.filename() == "sowpodsOut.txt" && spoil) spoil(content);
            return content;
        }
        std::function<void(FileContent&)> spoil;
    } disk;
    // Disk, home and net stand before the phone, so they are destroyed after it.
    const Home home;
    FakeHttp net;
    Phone phone(home, {.http = &net, .disk = &disk});

    disk.spoil = [](FileContent& file) { file = {}; };
    enterPractice(phone);
    phone.wait(2s);
    EXPECT_EQ(phone.takeAlert(), "Error: An unexpected error occured!");
    phone.settle();
    EXPECT_EQ(phone.scene(), scene::startscreen);

    // The last 16 bytes are the last pair, key first with its top byte in front. The changed byte
    // makes that key far too large, so loading fails at the very end, not at the start as with the
    // empty file.
    disk.spoil = [](FileContent& file) { file.bytes[file.bytes.size() - 16] = '\x7F'; };
    enterOnlineRound(phone);
    phone.wait(3s);
    ASSERT_NE(phone.alert(), nullptr);
    phone.back();
    phone.settle();
    ASSERT_EQ(phone.scene(), scene::matchOverview);
    EXPECT_FALSE(overviewOn(phone).finished);
    // The overview is told to reload, as it gets no finished round to show.
    EXPECT_EQ(overviewOn(phone).reloads, 1);

    // A failed load must not be remembered: the same phone reads the list again and can play.
    disk.spoil = nullptr;
    enterOnlineRound(phone);
    EXPECT_GT(playRound(phone), 0);
}

}  // namespace
}  // namespace quibbix::round
