/*
 * Drives the main menu on ListPhone: loading its lists of games and requests, presses on rows, the
 * dialogs they open and the requests that a chosen button sends. show() sets standing answers,
 * enters the scene and then forgets what was sent, so net.endpoints() afterwards names just what
 * the test itself caused. Other tests enter the scene without answers and complete the requests by
 * hand, which lets them decide the order of arrival. Whether a row led to a match is read from
 * `opened`, which the Probe scene fills on entry.
 */
#include "tests/matches/list_phone.h"

namespace quibbix::matches {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

class MainMenuTest : public testing::Test, public ListPhone {
protected:
    // Presses, travels at once and then rests for the given time before letting go, so the travel
    // is already made when the time limit for a long press is reached.
    void hold(Point point, Millis time, Point travel = {}) {
        touch(TouchPhase::Began, 1, point);
        touch(TouchPhase::Moved, 1, point + travel);
        wait(time);
        touch(TouchPhase::Ended, 1, point + travel);
        settle();
    }
};

TEST_F(MainMenuTest, DrawsOnceBothListsAreInAndMarksFriendsWhenTheyCome) {
    enter(scene::mainMenu);
    EXPECT_EQ(net.last("get_matches.php").body, "userId=1&personalSecret=s3cret&version=7");
    net.reply("get_matches.php", reply({match("bob"), match("carl", {{"PlayerPlayedRounds", "1"}})}));
    settle();
    // One list alone is not drawn; the spinner stays until the requests have come too.
    EXPECT_FALSE(sees("bob"));
    EXPECT_TRUE(spins());

    // Player 4 is the challenger here, so that the friend list below can mark this row and leave
    // bob's, whose opponent is player 2, unmarked.
    net.reply("get_match_requests.php", reply({with(invited(ownRequest("dora")), {{"PlayerId", "4"}})}));
    settle();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Ready to RUUUMBLE", "bob", "dora", "Patience is a virtue", "carl"}));
    EXPECT_EQ(count("images/down.png"), 2);
    // The badge counts what waits for the viewer: bob's game and dora's request, but not carl's
    // game, in which she has already played.
    EXPECT_EQ(shell().badge, 2);
    EXPECT_FALSE(spins());

    net.reply("get_friends.php", R"([{"UserId":"4"}])");
    settle();
    EXPECT_EQ(count("images/friends.png"), 1);
    // Entering again uses the friends already known, so the count stays at one request.
    enter(scene::mainMenu);
    EXPECT_EQ(net.sent("get_friends.php").size(), 1);
}

TEST_F(MainMenuTest, OverlappingReloadsEndWithTheNewestListsInAnyOrder) {
    const auto answerTwice = [this](std::string_view endpoint, const Record& first, const Record& second) {
        net.reply(endpoint, reply({first}));
        net.reply(endpoint, reply({second}));
        settle();
    };
    enter(scene::mainMenu);
    settle();
    // Starts a second load while the first is still unanswered, so both endpoints have two
    // requests open.
    push({"updateMainMenu"});
    answerTwice("get_matches.php", match("bob"), match("carl"));
    answerTwice("get_match_requests.php", ownRequest("dora"), ownRequest("erin"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"carl", "erin"}));

    push({"updateMainMenu"});
    push({"updateMainMenu"});
    // From here the newest request is answered first. "fred" and "gina" thus belong to the latest
    // load and must stay, although "carl" and "erin" arrive after them.
    net.reverseOrder();
    answerTwice("get_matches.php", match("fred"), match("carl"));
    answerTwice("get_match_requests.php", ownRequest("gina"), ownRequest("erin"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"fred", "gina"}));
    EXPECT_FALSE(spins());
}

TEST_F(MainMenuTest, AFailureKeepsTheListsAndNonsenseEmptiesThem) {
    show(scene::mainMenu, {match("bob")});
    // A failed request differs from a useless answer: it raises an alert and keeps the rows.
    net.fail("get_matches.php");
    pull("bob", 51);
    EXPECT_THAT(takeAlert(), testing::StartsWith("Connection problem"));
    EXPECT_TRUE(sees("bob"));
    EXPECT_FALSE(spins());

    // This is valid JSON without one usable game, so the list is emptied. The requests are held
    // back to show that the old heading and the badge go before they arrive.
    net.answer("get_matches.php", R"([null,7,{"GameId":[],"NumRounds":{}}])");
    net.hold("get_match_requests.php");
    pull("bob", 51);
    EXPECT_FALSE(sees("Ready to RUUUMBLE"));
    EXPECT_EQ(shell().badge, 0);

    net.reply("get_match_requests.php", reply({ownRequest("dora")}));
    settle();
    EXPECT_TRUE(sees("dora"));
}

TEST_F(MainMenuTest, ClosingTheTutorialByTheBackKeyLetsTheListsLoad) {
    state().isNoob = true;
    enter(scene::mainMenu);
    choose("images/introButtonA.png");
    // Back closes the tutorial and not the app, and afterwards a single get_matches.php request is
    // open.
    back();
    ASSERT_EQ(net.open("get_matches.php"), 1);
    EXPECT_TRUE(spins());
    EXPECT_FALSE(platform().exitRequested());
}

TEST_F(MainMenuTest, AShortPullReloadsNothingAndAShortListComesBack) {
    show(scene::mainMenu, {match("bob")});
    const Rect row = item("bob").box;
    // A pull of 49 reloads nothing, whereas the tests that need a reload pull 51 or more. The
    // negative pull drags upwards, from where a list this short must also return to its place.
    pull("bob", 49);
    pull("bob", -20);
    EXPECT_THAT(net.endpoints(), IsEmpty());
    EXPECT_EQ(item("bob").box, row);
    EXPECT_FALSE(opened);
}

TEST_F(MainMenuTest, APressIsATapALongPressOrNothing) {
    struct Case {
        Millis time;
        Point travel;
        std::string_view scene;
    };
    // A tap may last 799 ms and stray 40 sideways, but not 11 up or down. At exactly 800 ms the
    // press is neither a tap nor a long press. A long press needs more than that and must stay
    // close in both directions: 11 sideways spoils it, 9 and 9 do not.
    const std::vector<Case> cases{{799ms, {40, 9}, scene::matchOverview},
                                  {100ms, {0, 11}, scene::mainMenu},
                                  {800ms, {}, scene::mainMenu},
                                  {801ms, {11, 0}, scene::mainMenu},
                                  {801ms, {9, 9}, scene::profile}};
    for (const Case& press : cases) {
        show(scene::mainMenu, {invited(match("bob"))});
        wait(400ms);
        hold(item("bob").box.centre(), press.time, press.travel);
        EXPECT_EQ(scene(), press.scene) << press.time.count();
    }
    // The long press came last, and in an invited game the other player is the challenger, player
    // 2.
    EXPECT_EQ(net.last("get_other_user.php").field("otherUser"), "2");
}

TEST_F(MainMenuTest, OnlyRowsThatLeadSomewhereAct) {
    show(scene::mainMenu, {multi(match("alice", {{"PlayedRounds", "1"}}))});
    const Point row = item("Multiplayer game").box.centre();
    // None of the next three presses may act: one on a heading, one at x = 10, beside the row's
    // content, and a long one on a group game, which has no single opponent whose profile could
    // open.
    choose("Patience is a virtue");
    hold({10, row.y}, 100ms);
    hold(row, 900ms);
    EXPECT_EQ(scene(), scene::mainMenu);
    // The same point answers to a short press, which shows that the row itself was live.
    hold(row, 100ms);
    EXPECT_EQ(scene(), scene::multiMatchOverview);
}

TEST_F(MainMenuTest, ATapOpensTheRowThatWasPressedThoughTheListsChange) {
    show(scene::mainMenu, {match("bob")});
    // The next load brings another game. Entering again still draws bob's row at first, so the
    // finger goes down on it before settle() puts carl's in the list.
    net.answer("get_matches.php", reply({match("carl")}));
    const Point row = item("bob").box.centre();
    enter(scene::mainMenu);
    touch(TouchPhase::Began, 1, row);
    settle();
    ASSERT_TRUE(sees("carl"));
    touch(TouchPhase::Ended, 1, row);
    // The row is chosen when the finger goes down, not when it lifts.
    EXPECT_EQ(opened.value().gameRow.UserName, "bob");
}

TEST_F(MainMenuTest, TheWarningExplainsItselfWithoutOpeningTheGame) {
    // Alice is a round behind and has been inactive for 60 h, while bob has waited 50 h. That is
    // beyond the last warning limit of 48 h and reads "2 d".
    show(
        scene::mainMenu,
        {match("bob",
               {{"PlayerLastActivity", ago(60h)}, {"OpponentLastActivity", ago(50h)}, {"OpponentPlayedRounds", "1"}})});
    EXPECT_EQ(item("2 d").colour, (Colour{255, 0, 0}));
    for (const auto* sign : {"2 d", "images/warningSprite.png"}) {
        choose(sign);
        EXPECT_TRUE(sees("Hurry up! You will loose the game after 72 hours of inactivity!"));
        wait(2s);
    }
    EXPECT_FALSE(opened);
}

TEST_F(MainMenuTest, EachKindOfRequestOffersItsOwnActions) {
    struct Case {
        Record request;
        std::string dialog;
        std::string button;
        std::string endpoint;
        // A regular expression, since the letters sent with an acceptance differ from one run to
        // the next.
        std::string body;
    };
    const Record duel = ownRequest("bob", {{"SpecialLevel", "1"}});
    // AskTime is no date here: it must reach the server unchanged, as askTime=t0. The names pair
    // with AcceptedArray by position, so "0,1,0" marks y alone.
    const Record group =
        ownRequest("bob", {{"AskTime", "t0"}, {"UserNames", "x,y,z"}, {"AcceptedArray", "0,1,0"}, {"WordList", "4"}});
    const std::string duelLines = " | Number of rounds: 3\nSpecial mode: YES\nWord list: English | Cancel ";
    const std::string groupLines = " | \nInvited: x[ ], y[X], z[ ]\nSpecial mode: NO\nWord list: Norwegian | Cancel ";
    const std::string toBob = "userId=1&friendId=2&personalSecret=s3cret";
    const std::string toGroup = "userId=1&askTime=t0&personalSecret=s3cret";
    // Matches 100 letters, five times numLetters. Each is a plain a to z or a letter of two UTF-8
    // bytes, which is sent as two escapes.
    const std::string letters = "&diceString=([a-z]|%..%..){100}&numLetters=20";
    const std::string invitation = "Multiplayer game request from bob" + groupLines;
    // The role decides the buttons. An invited player may accept or remove, but just remove once
    // she has accepted a group game; the sender may abort, and can also start a group game when
    // two of three have accepted.
    const std::vector<Case> cases{
        {invited(duel), "Game request from bob" + duelLines + "Accept Remove", "Remove", "remove_match_request.php",
         toBob},
        {duel, "Waiting for response from bob" + duelLines + "Abort", "Abort", "abort_match_request.php", toBob},
        {multi(invited(group)), invitation + "Remove Accept", "Accept", "multi_accept_match.php", toGroup + letters},
        {multi(invited(with(group, {{"Accepted", "1"}}))), invitation + "Remove", "Remove",
         "multi_remove_match_request.php", toGroup},
        {multi(group), "Waiting for 2 players" + groupLines + "Abort", "Abort", "multi_abort_match_request.php",
         toGroup},
        {multi(with(group, {{"AcceptedArray", "1,1,0"}})),
         "Waiting for 1 players | \nInvited: x[X], y[X], z[ ]\nSpecial mode: NO\nWord list: Norwegian | Cancel Abort "
         "Start",
         "Start", "multi_accept_match.php", toGroup + letters + "&startHowever=true"},
    };
    for (const Case& each : cases) {
        show(scene::mainMenu, {}, {each.request});
        choose("images/down.png");
        EXPECT_EQ(dialog(), each.dialog);
        choose(each.button);
        EXPECT_THAT(net.last(each.endpoint).body, testing::MatchesRegex(each.body));
        net.reply(each.endpoint, "");
        settle();
        // Once the server has answered the action, both lists are loaded again.
        EXPECT_THAT(net.endpoints(), ElementsAre(each.endpoint, "get_matches.php", "get_match_requests.php"));
    }
}

TEST_F(MainMenuTest, ARequestIsSpecialAtLevelOneAndAGameTakesItsLevelAlong) {
    // Just level "1" makes a request special, so "2" reads NO, while a game hands its level on to
    // the overview as it is.
    show(scene::mainMenu, {match("carl", {{"SpecialLevel", "2"}})}, {ownRequest("bob", {{"SpecialLevel", "2"}})});
    choose("bob");
    EXPECT_THAT(dialog(), testing::HasSubstr("Special mode: NO"));
    choose("Cancel");
    choose("carl");
    EXPECT_EQ(opened.value().gameRow.SpecialLevel, "2");
}

TEST_F(MainMenuTest, AnAcceptedGameOpensAsSoonAsItIsReady) {
    // Ten rounds need 200 letters, 20 for each. They are counted below as characters, because some
    // take more than one byte.
    show(scene::mainMenu, {match("carl")},
         {invited(ownRequest("bob", {{"NumRounds", "10"}, {"WordList", "saolNonStrict"}}))});
    const auto accept = [this](std::string answer) {
        choose("bob");
        choose("Accept");
        net.reply("accept_match.php", std::move(answer));
        settle();
    };
    // An answer without a game id ends the matter: no notice goes to the other player and no list
    // is loaded.
    accept("<html>");
    EXPECT_THAT(net.endpoints(), ElementsAre("accept_match.php"));
    EXPECT_EQ(splitCharacters(net.last("accept_match.php").field("diceString").value()).size(), 200);
    // Compares addresses: the state has to point at the very set that belongs to the request's
    // word list.
    EXPECT_EQ(state().letterSet, &letterSetOf(WordList::SaolNonStrict));

    // The id comes as a number here and as text in the next test, and both are accepted.
    accept(R"({"GameId":12})");
    EXPECT_EQ(net.last("apn_test.php").field("action"), "roundIsPlayable");
    EXPECT_EQ(net.last("apn_test.php").field("friendId"), "2");
    // The standing answer holds carl's game alone, so game 12 cannot open yet. It opens by itself,
    // without a tap, when the next load contains it.
    EXPECT_FALSE(opened);
    net.answer("get_matches.php", reply({match("carl"), match("bob", {{"GameId", "12"}})}));
    pull("carl", 60);
    EXPECT_EQ(opened.value().gameRow.GameId, "12");
}

TEST_F(MainMenuTest, AnAcceptanceThatComesAfterLeavingOnlyTellsTheSender) {
    show(scene::mainMenu, {}, {invited(ownRequest("bob"))});
    choose("bob");
    choose("Accept");
    net.answer("get_matches.php", reply({match("bob")}));
    // Leaves the menu while the acceptance is under way. The sender must still be told, but the
    // game, though ready in the standing answer, may not pull the user out of the new scene.
    tap("images/invite.png");
    net.reply("accept_match.php", R"({"GameId":"7"})");
    settle();
    EXPECT_EQ(scene(), scene::find);
    EXPECT_EQ(net.sent("apn_test.php").size(), 1);
}

TEST_F(MainMenuTest, AFailedActionIsSilent) {
    show(scene::mainMenu, {}, {ownRequest("bob")});
    choose("bob");
    choose("Abort");
    EXPECT_TRUE(spins());
    // Unlike a failed load of the lists, a lost action raises no alert; the spinner stops and
    // nothing is loaded again.
    net.drop("abort_match_request.php");
    settle();
    EXPECT_FALSE(alert() || spins());
    EXPECT_THAT(net.endpoints(), ElementsAre("abort_match_request.php"));
}

TEST_F(MainMenuTest, SurrenderedAndWaitingGamesAskFirst) {
    const std::string lines = "Number of rounds: 3\nSpecial mode: NO\nWord list: English | Cancel ";
    // The opponent has given up, so the row offers to play on or to remove the game. Playing on
    // passes the surrender along to the overview.
    show(scene::mainMenu, {match("bob", {{"HistoryOpponent", "1"}})});
    choose("bob");
    EXPECT_EQ(dialog(), "bob has surrendered | You have won but you can finish the rounds \n" + lines + "Play Remove");
    choose("Remove");
    EXPECT_EQ(net.last("quit_surendered_game.php").field("gameId"), "7");
    choose("bob");
    choose("Play");
    EXPECT_TRUE(opened.value().otherSurrendered);

    // Alice has played a round more than carl, so she can only view the game, which opens with
    // neither the surrender nor the history flag.
    show(scene::mainMenu, {match("carl", {{"PlayerPlayedRounds", "1"}})});
    choose("carl");
    EXPECT_EQ(dialog(), "Waiting for carl to play | " + lines + "View");
    choose("View");
    EXPECT_FALSE(opened.value().otherSurrendered || opened.value().isHistory);
}

TEST(MainMenu, OffersTheIntroUpToFiveRoundsAndLeavesOnTheBackKey) {
    // Each count gets a phone of its own, since the back key asks that phone to exit. The intro is
    // still offered at 5 rounds and gone at 6.
    for (const double rounds : {5, 6}) {
        ScriptedPhone phone;
        phone.signIn();
        phone.state().currentUserData.PlayedRounds = rounds;
        phone.enter(scene::mainMenu);
        EXPECT_EQ(phone.sees("images/introButtonA.png"), rounds == 5);
        phone.back();
        EXPECT_TRUE(phone.platform().exitRequested());
    }
}

}  // namespace
}  // namespace quibbix::matches
