/*
 * Checks the parsing of the head-to-head reply on its own, then drives the profile screen on a
 * scripted phone where the tests play the server. The fixture puts a friend into the shared state
 * before it enters the screen, because the screen takes its friend from there. The screen tests
 * then give the replies in an order of their own and look at what the phone shows or has sent. A
 * request stays open until a test replies to it, so a reply can also arrive after the screen has
 * changed.
 */
#include "matches/service/viewed_player.h"
#include "stats/profile/head_to_head.h"
#include "tests/stats/stats_phone.h"

namespace quibbix::stats {
namespace {

using testing::ElementsAre;

constexpr const char* headToHead = "get_non_friend_relation_data.php";

class Profile : public testing::Test {
protected:
    // With the record already in the state, the screen can name the friend at once instead of
    // waiting for a reply. A second call starts a new visit on the same phone.
    void open(const std::string& id = "2", const std::string& name = "bob") {
        phone.state().currentFriendId = id;
        phone.state().currentFriendData = UserRecord{.UserId = id, .UserName = name};
        phone.enter(scene::profile);
    }

    StatsPhone phone;
};

TEST(HeadToHead, HasAFirstGameOnlyWhenThereWasOne) {
    // The reply gives won, lost and total, and the draws are worked out from them: 7 - 3 - 2 = 2.
    // A first game needs both a total above zero and a real date, hence N/A in the second and
    // third rows. Plain numbers and an empty array are accepted, but a word in place of a number
    // refuses the whole reply.
    const std::pair<std::string_view, std::string_view> cases[]{
        {R"(["3","2","7","2014-05-01 12:00:00"])", "7 3 2 2 2014-05-01"},
        {R"(["0","0","0","2014-05-01 12:00:00"])", "0 0 0 0 N/A"},
        {R"(["1","4","5","0000-00-00 00:00:00"])", "5 1 4 0 N/A"},
        {R"([1,0,1,null])", "1 1 0 0 N/A"},
        {"[]", "0 0 0 0 N/A"},
        {R"(["3","many","7"])", "refused"},
        {"<html>", "refused"}};
    for (const auto& [reply, expected] : cases) {
        const auto record = parseHeadToHead(reply);
        EXPECT_EQ(record ? fmt::format("{} {} {} {} {}", figure(record->totGame), figure(record->youWon),
                                       figure(record->youLost), figure(record->draws()), record->firstGame)
                         : "refused",
                  expected);
    }
}

TEST_F(Profile, JoinsItsRepliesAndLeadsBack) {
    open();
    EXPECT_THAT(phone.net.endpoints(), ElementsAre("get_all_lang_stats.php", "check_if_friend.php", "get_user.php"));
    EXPECT_EQ(phone.net.last("check_if_friend.php").body, "userId=1&friendId=2&personalSecret=s3cret");
    phone.reply("check_if_friend.php", "true");
    EXPECT_TRUE(phone.sees("Remove friend") && phone.sees("alice - bob"));

    phone.reply(headToHead, R"(["4","1","7","2014-05-01 12:00:00"])");
    EXPECT_THAT((std::array{phone.valueOf("Total games:"), phone.valueOf("You won:"), phone.valueOf("You lost:"),
                            phone.valueOf("Draw:")}),
                ElementsAre("7", "4", "1", "2"));

    phone.reply("get_all_lang_stats.php", usualStats());
    // The three word lists that count give the best scores of the Swedish row, 1 + 1 + 1 = 3
    // losses and 3 + 4 + 0 = 7 wins. The bar needs only these rows, while the personal values stay
    // at 0 until the record is there too.
    EXPECT_EQ(phone.scoreBar(), "104 204 304 3 7");
    EXPECT_EQ(phone.valueOf("Wins:"), "0");
    phone.reply("get_other_user.php", recordOf("2", "bob"));
    EXPECT_EQ(phone.valueOf("Wins:"), "7");
    EXPECT_EQ(phone.valueOf("Average score/round:"), "29.2");
    EXPECT_FALSE(phone.sees("images/graph.png"));

    phone.choose("Challenge");
    phone.choose("Confirm");
    EXPECT_EQ(phone.net.last("request_match.php").field("opponentId"), "2");
    phone.choose("Back");
    EXPECT_EQ(phone.scene(), scene::find);
}

TEST_F(Profile, WaitsForARecordThatIsStillOnItsWay) {
    phone.state().currentFriendId = "2";
    matches::fetchFriendData(phone.app());
    phone.enter(scene::profile);
    EXPECT_TRUE(phone.sees(spinner) && phone.sees("Add friend"));
    EXPECT_FALSE(phone.sees("Challenge") || phone.sees("images/bronze.png"));
    // The friendship is asked about only once the record is in: no request is open here, and one
    // is after the reply below.
    EXPECT_EQ(phone.net.open("check_if_friend.php"), 0);

    phone.reply("get_other_user.php", recordOf("2", "bob", "SV"));
    EXPECT_TRUE(phone.sees("bob") && phone.sees("Challenge") && phone.sees("images/silver.png"));
    EXPECT_TRUE(phone.sees(swedishFlag));
    EXPECT_FALSE(phone.sees(englishFlag) || phone.sees(spinner));
    EXPECT_EQ(phone.net.open("check_if_friend.php"), 1);
}

TEST_F(Profile, ShadesTheListsThatCount) {
    open();
    // On this screen a shaded flag marks a list that counts. The tap comes before the rows and
    // outlasts them: Norwegian stays out although its row says Use 1, and Swedish is out by its
    // Use 0. That leaves the 3 English wins, until the Swedish tap adds 4 more.
    phone.tapFlag(norwegianFlag);
    phone.reply("get_all_lang_stats.php", jsonArray({statsRow("sowpods", 0, 3), statsRow("saolNonStrict", 0, 4, "", 0),
                                                     statsRow("nsfOrdlisten", 0, 9)}));
    EXPECT_TRUE(phone.isShaded(englishFlag));
    EXPECT_FALSE(phone.isShaded(swedishFlag) || phone.isShaded(norwegianFlag));
    EXPECT_EQ(phone.scoreBar(), "103 203 303 1 3");

    phone.tapFlag(swedishFlag);
    EXPECT_TRUE(phone.isShaded(swedishFlag));
    EXPECT_EQ(phone.scoreBar(), "104 204 304 2 7");
}

TEST_F(Profile, TakesOnlyAnAcceptedRequestForAFriendship) {
    // An empty alert marks the replies that count as accepted. Duplicate is one of them even under
    // status 500.
    const struct {
        std::string reply;
        int status;
        std::string_view alert;
    } cases[]{{"succeed", 200, ""},
              {"Duplicate", 500, ""},
              {"AlreadyFriend", 200, "Error: This person is already in your friend list"},
              {"", 200, unexpectedError},
              {"<html>Bad gateway</html>", 502, unexpectedError}};
    phone.net.answer("update_relation_data.php", "");
    for (const auto& [reply, status, alert] : cases) {
        open();
        // Forgetting what the visit itself sent leaves only the requests that the button sets off
        // to be counted below.
        phone.net.forgetSent();
        phone.choose("Add friend");
        phone.reply("request_friendship.php", reply, status);
        EXPECT_EQ(phone.takeAlert(), alert);
        EXPECT_EQ(phone.sees("Remove friend"), alert.empty()) << reply;
        EXPECT_EQ(phone.net.sent(headToHead).size(), alert.empty() ? 1 : 0) << reply;
    }
}

TEST_F(Profile, AsksAgainAfterRemovingAFriend) {
    open();
    phone.reply("check_if_friend.php", "true");
    // A failed removal is told even while this flag is off.
    phone.state().canShowError = false;
    phone.choose("Remove friend");
    phone.drop("remove_friend.php");
    EXPECT_EQ(phone.takeAlert(), unexpectedError);

    phone.choose("Remove friend");
    phone.reply("remove_friend.php", "");
    // The reply to the removal does not change the button. It turns only when a fresh friendship
    // check says false.
    EXPECT_TRUE(phone.sees("Remove friend"));
    phone.reply("check_if_friend.php", "false");
    EXPECT_TRUE(phone.sees("Add friend"));
}

TEST_F(Profile, RepliesOfAnEarlierVisitChangeNothing) {
    open();
    phone.reply("check_if_friend.php", "true");
    phone.choose("Back");
    open("3", "carol");
    // These replies belong to bob's visit, but carol is on the screen by now, so her figures must
    // stay at zero.
    phone.reply("get_all_lang_stats.php", usualStats());
    phone.reply("get_other_user.php", recordOf("2", "bob"));
    phone.reply(headToHead, R"(["4","1","7","2014-05-01 12:00:00"])");
    EXPECT_TRUE(phone.sees("alice - carol") && phone.sees("Add friend"));
    EXPECT_EQ(phone.valueOf("You won:"), "0");
    EXPECT_EQ(phone.scoreBar(), "0 0 0 0 0");
}

TEST_F(Profile, BrokenRepliesLeaveTheDefaults) {
    for (const std::string& broken : brokenReplies) {
        for (const char* endpoint :
             {"get_all_lang_stats.php", "check_if_friend.php", "get_other_user.php", headToHead}) {
            phone.net.answer(endpoint, broken);
        }
        open();
        phone.settle();
        // The name survives because it comes from the state that open() filled, not from a reply.
        EXPECT_TRUE(phone.sees("alice - bob")) << broken;
        EXPECT_EQ(phone.valueOf("You won:"), "0");
        EXPECT_EQ(phone.valueOf("Bingo percentage:"), "0 %");
    }
}

}  // namespace
}  // namespace quibbix::stats
