#include <gmock/gmock.h>

#include "matches/service/challenge_dialog.h"
#include "matches/service/match_endings.h"
#include "matches/service/match_requests.h"
#include "matches/service/viewed_player.h"
#include "tests/matches/stand_in_scene.h"

namespace quibbix::matches {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct MatchService : testing::Test, MatchPhone {
    void challengeBob() {
        requestNewMatchAlert(app(), "2", "bob");
        settle();
    }
};

TEST_F(MatchService, TheChallengeDialogSendsWhatWasChosenAndStartsAfreshEachTime) {
    challengeBob();
    EXPECT_TRUE(sees("Request match with bob"));
    tap("10");
    tap("Norwegian");
    // The switch starts switched on: this tap turns specialMode to 0, while the untouched dialog
    // further down sends 1.
    const auto shown = items();
    tap(std::ranges::find(shown, ScreenItem::Kind::Switch, &ScreenItem::kind)->box.centre());
    choose("Confirm");
    EXPECT_EQ(net.last("request_match.php").body,
              "playerId=1&opponentId=2&specialMode=0&numRounds=10&auto=1&same=1&personalSecret=s3cret"
              "&wordListName=nsfOrdlisten");

    challengeBob();
    back();
    EXPECT_FALSE(state().isShowingAlert);
    EXPECT_EQ(net.sent("request_match.php").size(), 1U);

    // The word list offered first follows the menu language. The 10 rounds and the Norwegian list
    // chosen earlier must not come back, hence numRounds=5 and saolNonStrict.
    state().currentLang = MenuLanguage::Swedish;
    challengeBob();
    choose(app().tr("Confirm"));
    EXPECT_EQ(net.last("request_match.php").body,
              "playerId=1&opponentId=2&specialMode=1&numRounds=5&auto=1&same=1&personalSecret=s3cret"
              "&wordListName=saolNonStrict");
}

TEST_F(MatchService, ARefusedRequestIsReportedAndNobodyIsPushed) {
    for (const auto& [body, status, told] : {
             std::tuple("AlreadyPlaying Duplicate", 200, "Error: Match request to this opponent is already pending!"),
             std::tuple("AlreadyPlaying", 500, "Error: A match that you have started"),
             std::tuple("<h1>Bad gateway</h1>", 502, "Error: An unexpected error"),
         }) {
        requestNewMatch(app(), "2", 3, false);
        reply("request_match.php", body, status);
        EXPECT_THAT(takeAlert(), StartsWith(told));
    }
    // A lost connection, unlike a refusal, raises no alert. The check on pushes covers the three
    // refusals above as well.
    requestNewMatch(app(), "2", 3, false);
    net.drop("request_match.php");
    settle();
    EXPECT_FALSE(alert());
    EXPECT_THAT(pushes(), IsEmpty());
}

TEST_F(MatchService, ARequestThatWasMadeTakesOnlyAWaitingNewcomerToTheMainMenu) {
    for (const auto& [newcomer, movedTo, endsOn] :
         {std::tuple(false, scene::profile, scene::profile), std::tuple(true, scene::profile, scene::mainMenu),
          std::tuple(true, scene::game, scene::game)}) {
        state().isNoob = newcomer;
        enter(scene::profile);
        requestNewMatch(app(), "2", 3, false);
        // The player moves while the request is still out. It is the screen shown when the reply
        // arrives that decides: a newcomer on the profile is taken to the main menu, one already
        // in a game stays there.
        enter(movedTo);
        reply("request_match.php", "ok");
        EXPECT_EQ(sees("Match request is sent!"), !newcomer);
        EXPECT_EQ(takeAlert().starts_with("Succeeded"), newcomer);
        EXPECT_EQ(scene(), endsOn);
        wait(1s);
    }
    EXPECT_EQ(pushes().size(), 3U);
    EXPECT_EQ(net.last("apn_test.php").body,
              "action=matchRequest&message=alice&userId=1&personalSecret=s3cret&friendId=2&silent=false");
}

TEST_F(MatchService, ASurrenderReloadsTheMenuAndTellsWhoeverIsTheOtherPlayer) {
    // The opponent is looked up after the surrender. Alice may stand on either side of the match,
    // so the push goes to 2 in the first reply and to 3 in the second; with no match found, nobody
    // is told.
    for (const char* match :
         {R"([{"PlayerId":"1","OpponentId":"2"}])", R"([{"PlayerId":"3","OpponentId":"1"}])", "[]"}) {
        surenderGame(app(), "7");
        reply("surender_match.php", "");
        reply("get_match.php", match);
    }
    surenderGame(app(), "7");
    reply("surender_match.php", "<h1>Bad gateway</h1>", 502);
    EXPECT_EQ(net.open("get_match.php"), 0U);
    EXPECT_THAT(pushes(), ElementsAre("gameResultSurrendered to 2", "gameResultSurrendered to 3"));
    EXPECT_EQ(net.last("get_match.php").body, "gameId=7&personalSecret=s3cret&userId=1");
    // Three surrenders that went through and the refused one each reload the menu, although the
    // refused one neither looks up the match nor sends a push.
    EXPECT_EQ(standIn().reloads, 4);

    removeAlreadyWonGame(app(), "8");
    reply("quit_surendered_game.php", "");
    EXPECT_EQ(net.last("quit_surendered_game.php").body, "userId=1&gameId=8&personalSecret=s3cret");
    EXPECT_EQ(standIn().reloads, 5);
}

TEST_F(MatchService, OnlyTheReplyAboutThePlayerNowViewedCounts) {
    enter(scene::profile);
    // Leaves four requests open, with player 3 as the one now viewed.
    for (const char* id : {"2", "3", "3", "3"}) {
        state().currentFriendId = id;
        fetchFriendData(app());
    }
    const auto viewedAfter = [this](const char* body) {
        reply("get_other_user.php", body);
        return state().currentFriendData.value_or(UserRecord{}).UserName;
    };
    // The late reply about player 2 is ignored. An unreadable reply keeps carol, whereas an empty
    // list clears the record, and neither tells the screen, so playersSet stays at 1.
    EXPECT_EQ(viewedAfter(R"([{"UserId":"2","UserName":"bob"}])"), "");
    EXPECT_EQ(viewedAfter(R"([{"UserId":"3","UserName":"carol"}])"), "carol");
    EXPECT_EQ(viewedAfter("<html>"), "carol");
    EXPECT_EQ(viewedAfter("[]"), "");
    EXPECT_EQ(standIn().playersSet, 1);
}

}  // namespace
}  // namespace quibbix::matches
