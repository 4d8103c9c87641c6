/*
 * Drives the new-game screen through a scripted phone and checks both what it shows and what it
 * sends. A list button sends a request, the reply fills the rows, and sorting, filtering and taps
 * on a row then work on that list. The friends and the earlier opponents have standing answers
 * from the fixture, while get_random.php stays open until a test answers, fails or drops it, which
 * is how a reply can come late.
 */
#include "tests/matches/new_game/new_game_fixture.h"

namespace quibbix::matches {
namespace {

constexpr std::string_view searchField = "Username / Mail";
constexpr std::string_view spinner = "images/spinner.png";

using Finder = NewGameFixture;

TEST_F(Finder, EachButtonAsksForItsListAndNothingElseDoes) {
    fill(searchField, "b&b");
    press(Key::Enter);
    EXPECT_TRUE(net.endpoints().empty());
    EXPECT_FALSE(sees("Facebook friends"));

    // The ampersand typed above has to travel as %26, or it would split the search text into two
    // form fields.
    const std::array<const char*, 3> cases[] = {
        {"Friends", "get_friends.php", "userId=1&personalSecret=s3cret&sort=&maxH="},
        {"Earlier opponents", "get_old_opponents.php", "userId=1&personalSecret=s3cret&sort=&maxH="},
        {"Random", "get_random.php", "userId=1&personalSecret=s3cret&sort=&langFlag="},
        {"images/searchPic.png", "search_user.php", "user=b%26b"},
    };
    for (const auto& [button, endpoint, body] : cases) {
        tap(button);
        // Looked for before settle, because a delivered reply takes the spinner away.
        EXPECT_TRUE(sees(spinner));
        EXPECT_EQ(net.last(endpoint).body, body);
        settle();
    }
    // The ids keep the order of the reply, carol's 3 before bob's 2, although the rows are sorted
    // by name, and the three later lists leave them alone.
    EXPECT_EQ(state().friendIdList, (std::vector<std::string>{"3", "2"}));
}

TEST_F(Finder, TheFirstReplyBringsSortingAndFiltering) {
    net.fail("get_random.php");
    choose("Random");
    EXPECT_TRUE(takeAlert().starts_with("Connection problem"));
    EXPECT_FALSE(sees("images/sortClock.png") || sees("images/3flags.png"));

    choose("Friends");
    EXPECT_TRUE(sees("images/sweFlag.png") && sees("images/gold.png"));
    EXPECT_LT(item("bob").box.y, item("carol").box.y);
    tap("images/sortClock.png");
    // Bob's record has no LastActivity, so by time he falls below carol, who has one.
    EXPECT_GT(item("bob").box.y, item("carol").box.y);
    tap("images/sortAlpha.png");
    EXPECT_LT(item("bob").box.y, item("carol").box.y);

    // With the log emptied, the last check proves that this filter works on the rows already
    // loaded.
    net.forgetSent();
    tap("images/3flags.png");
    EXPECT_TRUE(sees("bob") && sees("images/alone.png"));
    EXPECT_TRUE(net.endpoints().empty());
}

TEST_F(Finder, TheRandomListIsFetchedAgainForEachFilter) {
    choose("Random");
    // Even an empty list counts as the first reply and brings the filter button.
    answer("get_random.php", "[]");
    // Each image is the button as it looks before the tap, and the code beside it is what that tap
    // asks for. The fourth tap comes back to no filter, sent as an empty langFlag.
    const std::pair<const char*, const char*> taps[] = {{"images/3flags.png", "en"},
                                                        {"images/engFlag.png", "sv"},
                                                        {"images/sweFlag.png", "no"},
                                                        {"images/norFlag.png", ""}};
    for (const auto& [button, langFlag] : taps) {
        tap(button);
        EXPECT_EQ(net.last("get_random.php").field("langFlag"), langFlag);
        EXPECT_FALSE(sees(spinner));
    }
}

TEST_F(Finder, SocialFriendsGetTallRowsWithTheirRealNames) {
    enter(scene::startscreen);
    // Set between leaving and entering again, so that the play scene finds both flags when it is
    // entered.
    state().hasFacebook = true;
    state().notFacebookNow = false;
    enter(scene::play);
    EXPECT_EQ(state().facebookMode, FacebookMode::PlayScene);

    choose("Facebook friends");
    EXPECT_EQ(net.last("get_facebook_friends.php").field("array"), "()");
    answer("get_facebook_friends.php", "[]");
    // The ids go out in this order as (33,11). The reply knows just 33, and its FacebookId is what
    // ties the row to Carol King.
    state().facebookFriends = {{"33", "Carol King"}, {"11", "Nobody Here"}};
    choose("Facebook friends");
    EXPECT_EQ(net.last("get_facebook_friends.php").field("array"), "(33,11)");
    answer("get_facebook_friends.php",
           R"([{"UserId":"3","UserName":"carol","FacebookId":"33"},{"UserId":"4","UserName":"dave"}])");
    EXPECT_TRUE(sees("Carol King"));
    // A tall row is 1.8 times the plain one: 1.8 * 36 = 64.8.
    EXPECT_FLOAT_EQ(item("images/up.png").box.height, 64.8F);

    choose("Friends");
    // The standing friends reply also gives carol the FacebookId 33, so the real name depends on
    // the list and not on the record.
    EXPECT_FALSE(sees("Carol King"));
    EXPECT_FLOAT_EQ(item("images/up.png").box.height, 36);
}

TEST_F(Finder, ABrokenRowSparesTheOthersAndABrokenReplyEmptiesOnlyTheList) {
    // Null and the row without an id are passed over. Bob's numeric id is accepted, and his
    // unreadable score and time become question marks.
    net.answer("get_friends.php", R"([null, {"UserName":"no id"}, {"UserId":2,"UserName":"bob","GlobalScore":"1e999",
                                      "LanguageLocale":[],"LastActivity":7}, {"UserId":"3","UserName":null}])");
    choose("Friends");
    choose("bob");
    EXPECT_EQ(takeAlert(), "Start game: Player: bob\nGlobal score: ?\nLast activity: ?");

    net.answer("get_friends.php", "<html>", 500);
    choose("Friends");
    EXPECT_FALSE(sees("bob") || sees(spinner));
    // These are 2 and 3 from the first reply, the two rows with an id. The failed reply clears the
    // rows but not the ids.
    EXPECT_EQ(state().friendIdList.size(), 2U);
}

TEST_F(Finder, ALateReplyReplacesNoNewerListAndIsDroppedOnceTheScreenIsLeft) {
    choose("Random");
    choose("Friends");
    answer("get_random.php", R"([{"UserId":"9","UserName":"late"}])");
    EXPECT_TRUE(sees("carol"));

    choose("Random");
    tap("Back");
    // The same failure on the open screen raises an alert, so the empty alert below shows that
    // nobody listens any more.
    net.drop("get_random.php");
    settle();
    EXPECT_EQ(scene(), scene::mainMenu);
    EXPECT_EQ(takeAlert(), "");
}

TEST_F(Finder, ARowLeadsToAChallengeOfThePlayerWhoWasTapped) {
    choose("Friends");
    tap("Earlier opponents");
    choose("carol");  // The other list replaces this one under the alert.
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message, "Player: carol\nGlobal score: 1950\nLast activity: 5 minutes ago");
    choose("Start game");
    EXPECT_FALSE(sees(searchField));
    choose("Confirm");
    EXPECT_EQ(net.last("request_match.php").field("opponentId"), "3");
    EXPECT_TRUE(sees(searchField));
}

TEST_F(Finder, ARowLeadsToTheProfile) {
    choose("Friends");
    choose("carol");
    choose("Visit profile");
    EXPECT_EQ(state().currentFriendId, "3");
    EXPECT_EQ(state().currentFriendData.value().UserName, "carol");
    EXPECT_EQ(scene(), scene::profile);
}

TEST_F(Finder, PracticeKeepsItsWordListAndStartsARoundThatReturnsHere) {
    choose("Practice");
    choose("Norwegian");
    back();
    settle();
    EXPECT_TRUE(sees(searchField));
    EXPECT_EQ(scene(), scene::play);

    choose("Practice");
    tap("PLAY");
    // Fifty steps of 20 ms cover one second, in which the finder must not flash up between the
    // dialog and the game.
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_FALSE(sees(searchField)) << frame;
        wait(20ms);
    }
    settle();
    // Chosen on the first visit, which ended with the back key, and still in force when PLAY is
    // pressed without a new choice.
    EXPECT_EQ(state().currentWordList, WordList::NsfOrdlisten);
    EXPECT_EQ(state().prevScene, scene::play);
    EXPECT_EQ(scene(), scene::game);
}

}  // namespace
}  // namespace quibbix::matches
