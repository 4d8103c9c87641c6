/*
 * Opens the history scene on ListPhone with prepared get_matches.php answers and checks what its
 * rows tell, how they are ordered, how they survive a bad reload and that leaving drops the
 * request. A chosen row is followed through the Probe scene, which copies the parameters it was
 * entered with into `opened`.
 */
#include "tests/matches/list_phone.h"

namespace quibbix::matches {
namespace {

using namespace sample;
using testing::ElementsAre;

class HistoryTest : public testing::Test, public ListPhone {};

/// The challenger made 30 points and the invited player 20, whoever won.
Record finished(const std::string& name, const std::string& playerWon, const std::string& opponentWon) {
    return match(name, {{"PlayerWon", playerWon},
                        {"OpponentWon", opponentWon},
                        {"PlayerFinishedScore", "30"},
                        {"OpponentFinishedScore", "20"}});
}

TEST_F(HistoryTest, ARowTellsTheResultFromTheViewersSide) {
    struct Case {
        Record game;
        std::string icon;
        std::string score;
    };
    // The flags and scores belong to the challenger and the invited player, so invited() turns
    // them round for alice: "0" and "1" then mean that she won by the flags, shown as 20 - 30.
    // When neither has won, the score keeps the challenger's order.
    const std::vector<Case> cases{
        {finished("bob", "1", "0"), "images/happy.png", "30 - 20"},
        {finished("bob", "0", "1"), "images/sad.png", "30 - 20"},
        {invited(finished("bob", "0", "1")), "images/happy.png", "20 - 30"},
        {invited(finished("bob", "1", "0")), "images/sad.png", "20 - 30"},
        {invited(finished("bob", "0", "0")), "images/even.png", "30 - 20"},
    };
    for (const Case& each : cases) {
        show(scene::history, {each.game});
        EXPECT_TRUE(sees(each.icon) && sees(each.score)) << reply({each.game});
        choose("bob");
        EXPECT_EQ(scene(), scene::matchOverview);
        EXPECT_TRUE(opened.value().isHistory);
        EXPECT_EQ(opened.value().won, each.icon == "images/happy.png");
    }
}

TEST_F(HistoryTest, TheLatestComesFirstAndMultiplayerGamesOnlyForThoseWhoHaveThem) {
    // The expected order follows EndTime: 1 h, 5 h, 20 h, and last the game without one.
    const std::vector games{match("undated"), match("old", {{"EndTime", ago(20h)}}),
                            multi(match("x", {{"EndTime", ago(5h)}})), match("new", {{"EndTime", ago(1h)}})};
    const auto names = [this] {
        auto shown = texts();
        // Removes the scores, the title, the button and empty texts, which leaves the row names in
        // drawing order.
        std::erase_if(shown, [](const auto& text) {
            return text == "0 - 0" || text == "History" || text == "Back" || text.empty();
        });
        return shown;
    };
    state().showMulti = false;
    show(scene::history, games);
    EXPECT_THAT(names(), ElementsAre("new", "old", "undated"));
    state().showMulti = true;
    // The pull fetches the list again, and the rows are then drawn with the changed flag. show()
    // has forgotten the earlier requests, so the one checked next is the reload's.
    pull("new", 51);
    EXPECT_EQ(net.last("get_matches.php").body, "userId=1&personalSecret=s3cret&history=true&version=7");
    EXPECT_THAT(names(), ElementsAre("new", "Multiplayer game", "old", "undated"));
    choose("Multiplayer game");
    EXPECT_EQ(scene(), scene::multiMatchOverview);
}

TEST_F(HistoryTest, KeepsItsRowsWhenAReloadBringsNone) {
    show(scene::history, {match("bob")});
    // An empty list, a page that is not JSON and a reply cut off midway are treated alike. Each
    // round also needs the row to be there still, since the pull starts from it.
    for (const auto* answer : {"[]", "<html>", R"([{"GameId":"1","Wor)"}) {
        net.answer("get_matches.php", answer);
        pull("bob", 51);
        EXPECT_FALSE(spins());
    }
    net.fail("get_matches.php");
    pull("bob", 51);
    EXPECT_THAT(takeAlert(), testing::StartsWith("Connection problem"));
    EXPECT_TRUE(sees("bob"));
}

TEST_F(HistoryTest, LeavingCancelsTheRequest) {
    // No answer is prepared, so the request is still open when back() leaves the scene. Had it
    // stayed open, the count below would be 2.
    enter(scene::history);
    EXPECT_TRUE(spins());
    back();
    settle();
    EXPECT_EQ(scene(), scene::mainMenu);
    EXPECT_EQ(net.open("get_matches.php"), 1) << "only the main menu's own";
}

}  // namespace
}  // namespace quibbix::matches
