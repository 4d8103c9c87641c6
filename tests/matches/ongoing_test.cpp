/*
 * Tests the list of running matches and open requests, with rows built by the sample helpers. show
 * puts matches and requests on the screen; the tests then tap rows, icons and buttons and compare
 * the dialogs and the requests sent. dialog gives title, text and buttons joined by bars, so one
 * comparison also fixes which buttons are offered and in what order.
 */
#include "tests/matches/list_phone.h"

namespace quibbix::matches {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::StartsWith;

class OngoingTest : public testing::Test, public ListPhone {};

TEST_F(OngoingTest, IconsExplainTheirRows) {
    show(scene::matches,
         {match("bob", {{"HistoryOpponent", "1"}}), multi(match("group")), match("carl"),
          invited(match("dora", {{"OpponentPlayedRounds", "1"}}))},
         {invited(ownRequest("erik")), multi(ownRequest("group"))});
    EXPECT_FALSE(sees("group"));
    // The map is walked in the order of its keys, not as written, so no step may rely on the one
    // before.
    const std::map<std::string, std::string> explanations{
        {"whiteFlag.png", "Surrendered: The opponent has surrendered"},
        {"hourglass.png", "Waiting: Waiting for the opponent"},
        {"questionmark.png", "Waiting: 'erik' is waiting for you"}};
    for (const auto& [icon, text] : explanations) {
        // Exactly one of each is allowed, so the group rows, which belong to no two-player list,
        // must not add a second.
        EXPECT_EQ(count(icon), 1);
        choose(icon);
        EXPECT_THAT(takeAlert(), StartsWith(text));
        // Closing the explanation must not uncover another alert, such as the dialog of the row
        // under the icon.
        EXPECT_FALSE(alert());
    }
}

TEST_F(OngoingTest, AGameIsPlayedSurrenderedOrRemoved) {
    const std::string options = "Number of rounds: 3\nAuto correct: NO\nSame letters: YES\n";
    show(scene::matches,
         {match("bob"), match("carl", {{"GameId", "8"}, {"HistoryOpponent", "1"}, {"PlayerFinished", "1"}}),
          invited(match("dora", {{"OrderCol", "1"}}))});
    choose("bob");
    EXPECT_EQ(dialog(), "bob | " + options + "Word list: English\nalice challenged bob | Cancel Play Surrender");
    choose("Surrender");
    EXPECT_EQ(net.last("surender_match.php").field("gameId"), "7");

    // Carl has surrendered too, but his row also has PlayerFinished set, and then the flag is not
    // shown.
    EXPECT_FALSE(sees("whiteFlag.png"));
    choose("carl");
    // A surrendered game loses the word list line and offers Remove, which goes to a different
    // endpoint from Surrender.
    EXPECT_EQ(dialog(), "carl | carl has surrendered!\n" + options + "alice challenged carl | Cancel Play Remove");
    choose("Remove");
    EXPECT_EQ(net.last("quit_surendered_game.php").field("gameId"), "8");

    choose("dora");
    EXPECT_EQ(dialog(), "dora | " + options + "Word list: English\ndora challenged alice | Cancel View");
    choose("View");
    EXPECT_EQ(opened.value().gameRow.UserName, "dora");
}

TEST_F(OngoingTest, AnAnsweredRequestReloadsWhatItChanged) {
    // Requests say ON and OFF where the dialogs of running games say YES and NO.
    const std::string lines =
        " | Number of rounds: 3\nAuto correct: OFF\nSame letters: ON\nWord list: English | Cancel ";
    show(scene::matches, {}, {invited(ownRequest("bob")), ownRequest("carl", {{"OpponentId", "3"}})});
    net.answer("accept_match.php", "");
    net.answer("abort_match_request.php", "");
    // Arranged in advance, so that the last answer below fails and has no reload after it.
    net.fail("remove_match_request.php");

    choose("bob");
    EXPECT_EQ(dialog(), "Game request from bob" + lines + "Accept Remove");
    choose("Accept");
    choose("carl");
    EXPECT_EQ(dialog(), "Waiting for response from carl" + lines + "Abort");
    choose("Abort");
    choose("bob");
    choose("Remove");
    EXPECT_THAT(takeAlert(), StartsWith("Connection problem"));
    // Accepting turns a request into a match, so both lists are fetched. Aborting touches the
    // requests alone, and the failed removal fetches nothing.
    EXPECT_THAT(net.endpoints(),
                ElementsAre("accept_match.php", "get_matches.php", "get_match_requests.php", "abort_match_request.php",
                            "get_match_requests.php", "remove_match_request.php"));
    // The abort names the opponent's id, the 3 given to carl above, and not a game.
    EXPECT_EQ(net.last("abort_match_request.php").field("friendId"), "3");
}

TEST_F(OngoingTest, APullPastOneRowOrTheButtonReloadsEverything) {
    show(scene::matches, {match("bob")});
    // The limit lies between 35 and 37: the shorter pull sends nothing.
    pull("bob", 35);
    EXPECT_THAT(net.endpoints(), ElementsAre());
    net.answer("get_matches.php", "<html>");
    pull("bob", 37);
    EXPECT_THAT(net.endpoints(), ElementsAre("get_matches.php", "get_match_requests.php", "get_user.php"));
    EXPECT_EQ(net.last("get_matches.php").body, "userId=1&personalSecret=s3cret");
    // A reply that cannot be read empties the list instead of leaving old rows.
    EXPECT_FALSE(sees("bob"));

    net.answer("get_matches.php", reply({match("carl")}));
    choose("images/refresh.png");
    EXPECT_TRUE(sees("carl"));
}

}  // namespace
}  // namespace quibbix::matches
