/*
 * Plays whole matches against a development server and checks what both sides, the statistics and
 * the ranking make of them. Two-player games go from challenge through acceptance to rounds that
 * are submitted one by one; games for more players use the "multi_" endpoints and an invitation
 * that is identified by its time. The fixture remembers who was challenged, and the round helpers
 * use that to say which side is playing. Rules about time are tested by moving the server's clock,
 * and lasting results are read again after a restart.
 */
#include <future>

#include "tests/devserver/server_fixture.h"

namespace quibbix::devserver {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Matches : public ServerTest {
protected:
    json history(const Account& account) { return ask(account, "get_matches.php", {{"history", "true"}}); }

    // The side flag follows from the challenged player noted by startMatch, so a match has to be
    // started first. This endpoint takes "1" and "0", whereas update_round.php takes "true" and
    // "false".
    json start(const Account& account, const std::string& game, int round) {
        return ask(account, "start_round.php",
                   {{"gameId", game},
                    {"roundNum", std::to_string(round)},
                    {"isOpponent", account.id == challenged ? "1" : "0"}})["Body"];
    }

    // Returns null when no row fits, and a comparison with holds then fails with a message instead
    // of throwing.
    json statistics(const Account& account, const char* wordList, const char* special) {
        for (const json& row : ask(account, "get_all_lang_stats.php", {{"otherUser", account.id}})) {
            if (row["Language"] == wordList && row["SpecialLevel"] == special) return row;
        }
        return {};
    }

    // Turns the 39 flags into goal numbers counted from 1: a '1' at index 14 is goal 15. The
    // optional report lets the phone claim a goal before the flags are read.
    std::vector<int> goals(const Account& account, const Fields& report = {}) {
        const std::string flags = post(account, "set_goal_done.php", report).body;
        EXPECT_THAT(flags, testing::MatchesRegex("[01]{39}"));
        std::vector<int> reached;
        for (int goal = 1; goal <= std::ssize(flags); ++goal) {
            if (flags[goal - 1] == '1') reached.push_back(goal);
        }
        return reached;
    }

    Answer invite(const Account& from, const std::string& ids) {
        return post(from, "multi_request_match.php",
                    {{"opponentArray", ids}, {"specialMode", "1"}, {"wordListName", "sowpods"}});
    }

    // Members are initialised in this order once the base class has started the server, so the ids
    // are 1, 2 and 3. The expected records below rely on those numbers.
    const Account ann = signUp("ann");
    const Account bob = signUp("bob");
    const Account cid = signUp("cid");
};

TEST_F(Matches, ATwoPlayerMatchReachesHistoryStatisticsAndRanking) {
    EXPECT_THAT(goals(ann), ElementsAre());
    challenge(ann, bob);
    EXPECT_EQ(challenge(ann, bob).body, "Duplicate");
    EXPECT_TRUE(holds(ask(bob, "get_match_requests.php").at(0),
                      R"({"PlayerId":"1","OpponentId":"2","UserName":"ann","NumRounds":"3"})"));
    const std::string game = startMatch(ann, bob);
    EXPECT_EQ(challenge(ann, bob).body, "AlreadyPlaying");

    EXPECT_EQ(start(bob, game, 0), "succeed");
    // A round may be started once. After its result has arrived the answer changes to "already
    // played", and the next round is denied until ann has played this one too.
    EXPECT_EQ(start(bob, game, 0), "Duplicate");
    EXPECT_TRUE(holds(submit(bob, game, 0, 120), R"({"Body":"succeed","Round":"0","0":false,"2":false,"8":false})"));
    EXPECT_EQ(start(bob, game, 0), "already played");
    EXPECT_EQ(start(bob, game, 1), "denied");
    EXPECT_TRUE(holds(ask(bob, "get_matches.php").at(0),
                      R"({"PlayerPlayedRounds":"0","OpponentPlayedRounds":"1","OrderCol":"1"})"));
    // The records are seen from the challenger: ann is the player and bob the opponent, also when
    // bob is the one who has played. The dice are the first 20 letters of the string built by
    // dice().
    EXPECT_TRUE(holds(get("get_rounds.php?version=7&gameId=" + game).decoded().at(0),
                      R"({"Dices":"åååååååååååååååååååå","SpecialLevel":"0","ServerLevel":null,"PlayerTime":null,
                          "PlayerPoints":"0","PlayerDice":null,"OpponentPoints":"120","OpponentDice":"[0,[\"Å\",0,0]]"})"));

    EXPECT_TRUE(holds(submit(ann, game, 0, 0), R"({"6":"2","8":true})"));
    submit(ann, game, 1, 10);
    submit(bob, game, 1, 21);
    // Bob may finish ahead of ann because both have played round 1. His total is 120 + 21 + 30 =
    // 171, and "2" stays false until ann's last round ends the match with 0 + 10 + 29 = 39.
    EXPECT_TRUE(holds(submit(bob, game, 2, 30), R"({"0":true,"1":"171","2":false})"));
    EXPECT_TRUE(holds(submit(ann, game, 2, 29), R"({"0":true,"1":"39","2":true,"3":"171","4":"bob","8":false})"));

    // What follows must come from the disk and not from memory.
    restart();
    EXPECT_EQ(ask(ann, "get_matches.php"), json::array());
    EXPECT_TRUE(
        holds(history(ann).at(0),
              R"({"PlayerFinishedScore":"39","OpponentFinishedScore":"171","PlayerWon":"0","OpponentWon":"1"})"));
    // The averages are taken after each round: 120 / 1, then 141 / 2 = 70.5, then 171 / 3 = 57.
    // The one bingo is the round of 120, since submission() sets that flag from 100 points.
    EXPECT_TRUE(holds(
        statistics(bob, "saolNonStrict", "0"),
        R"({"Wins":"1","Losses":"0","Max3":"171","Max5":"0","PlayedRounds":"3","Bingo":"1","AvgArray":"120.0,70.5,57.0"})"));
    EXPECT_TRUE(holds(statistics(bob, "all", "0"), R"({"TotalPoints":"171"})"));
    EXPECT_TRUE(holds(statistics(bob, "sowpods", "0"), R"({"TotalPoints":"0","Wins":"0","AvgArray":""})"));
    // The winner gains what the loser gives up, 16 points either way from 1500. Ann falls to third
    // place, behind cid, who has not played.
    EXPECT_TRUE(holds(ask(bob, "get_global_rank.php").at(0), R"({"UserName":"bob","GlobalScore":"1516"})"));
    EXPECT_TRUE(holds(ask(bob, "get_other_user.php", {{"otherUser", ann.id}}).at(0),
                      R"({"GlobalPlace":"3","GlobalScore":"1484"})"));
    EXPECT_THAT(ask(ann, "get_non_friend_relation_data.php", {{"friendId", bob.id}}),
                ElementsAre("0", "1", "1", testing::_));
    EXPECT_EQ(ask(ann, "get_old_opponents.php").at(0)["UserName"], "bob");
    EXPECT_THAT(goals(bob), ElementsAre(1, 18, 22, 23, 26, 27));
    // Goal 15 is reached only because the phone reports it here.
    EXPECT_THAT(goals(ann, {{"goalNum", "15"}}), ElementsAre(15, 21, 27));
}

TEST_F(Matches, ARoundPostedTwiceAtOnceCountsOnce) {
    const std::string game = startMatch(ann, bob);
    // The twin runs on its own thread while this thread submits the same round. Either may win, so
    // the answers are compared without regard to order.
    auto twin = std::async(std::launch::async, [&] { return submit(ann, game, 0, 40); });
    const std::vector<json> bodies{submit(ann, game, 0, 40)["Body"], twin.get()["Body"]};
    EXPECT_THAT(bodies, testing::UnorderedElementsAre("succeed", "already played"));
    // A later submission with other points must not replace the stored 40.
    submit(ann, game, 0, 99);
    EXPECT_TRUE(holds(statistics(ann, "all", "0"), R"({"PlayedRounds":"1","TotalPoints":"40"})"));
}

TEST_F(Matches, NobodyActsForAnother) {
    challenge(ann, bob);
    // Ann cannot accept her own challenge, and bob cannot accept a three-round match with dice for
    // two. Neither attempt uses up the challenge: startMatch ignores the answer to its second one
    // and accepts the first.
    EXPECT_EQ(post(ann, "accept_match.php", dice(3, {{"friendId", bob.id}})).status, 404);
    EXPECT_EQ(post(bob, "accept_match.php", dice(2, {{"friendId", ann.id}})).status, 400);
    const std::string game = startMatch(ann, bob);
    const json before = get("get_rounds.php?version=7&gameId=" + game).decoded();

    // The first intruder is a genuine account that has no part in the game; the second pairs a
    // player's id with somebody else's secret.
    for (const Account& intruder : {cid, Account{ann.id, cid.secret}}) {
        EXPECT_EQ(start(intruder, game, 0), "denied");
        EXPECT_EQ(submit(intruder, game, 0, 5)["Body"], "denied");
        for (const char* endpoint : {"surender_match.php", "quit_surendered_game.php", "get_match.php"}) {
            EXPECT_EQ(post(intruder, endpoint, {{"gameId", game}}).status, 403) << endpoint;
        }
    }
    // A participant is refused as well, because nobody has surrendered this game.
    EXPECT_EQ(post(ann, "quit_surendered_game.php", {{"gameId", game}}).status, 403);
    EXPECT_EQ(get("get_rounds.php?version=7&gameId=" + game).decoded(), before);
}

TEST_F(Matches, AMissingOrMalformedFieldChangesNothing) {
    const std::string game = startMatch(ann, bob);
    const Fields sound = submission(ann, game, 0, 5);
    // The last two are about the side: "0" is not a form this endpoint takes, and "true" is well
    // formed but wrong, because ann is the challenger.
    const std::pair<std::string, std::string> faults[]{{"gameId", "1,2"},     {"points", "5x"}, {"round", "-1"},
                                                       {"diceString", "[0,"}, {"isBingo", "2"}, {"isOpponent", "0"},
                                                       {"isOpponent", "true"}};
    for (const auto& [key, value] : faults) {
        // Each fault starts from a fresh copy, so exactly one field is wrong, first by its value
        // and then by its absence.
        Fields fields = sound;
        fields[key] = value;
        EXPECT_EQ(post(ann, "update_round.php", fields).status, 400) << key << '=' << value;
        fields.erase(key);
        EXPECT_EQ(post(ann, "update_round.php", fields).status, 400) << key;
    }
    // Bob was challenged, so he may not start the round as the challenger.
    EXPECT_EQ(post(bob, "start_round.php", {{"gameId", game}, {"roundNum", "0"}, {"isOpponent", "0"}}).status, 400);
    EXPECT_EQ(post(ann, "multi_abort_match_request.php", {{"askTime", "noon"}}).status, 400);
    EXPECT_EQ(get("get_rounds.php?gameId=" + game).status, 400);
    EXPECT_EQ(start(bob, game, 0), "succeed");
    // The untouched submission still goes through, which shows that none of the refused ones was
    // recorded.
    EXPECT_EQ(ask(ann, "update_round.php", sound)["Body"], "succeed");
}

TEST_F(Matches, TheWinnerOfASurrenderMayPlayOnAndStaysTheWinner) {
    const std::string game = startMatch(ann, bob);
    submit(bob, game, 0, 90);
    post(bob, "surender_match.php", {{"gameId", game}});
    EXPECT_EQ(ask(bob, "get_matches.php"), json::array());
    // Player means the challenger here too, so PlayerWon is ann's victory even in bob's own
    // history.
    EXPECT_TRUE(holds(history(bob).at(0), R"({"PlayerWon":"1","OpponentWon":"0"})"));
    EXPECT_TRUE(holds(ask(ann, "get_matches.php").at(0),
                      R"({"HistoryOpponent":"1","HistoryPlayer":"0","PlayerFinished":"0"})"));
    // Bob never played this round, yet the surrender has given it a time, so ann does not have to
    // wait for him.
    EXPECT_TRUE(get("get_rounds.php?version=7&gameId=" + game).decoded()[1]["OpponentTime"].is_string());

    EXPECT_TRUE(holds(submit(ann, game, 0, 1), R"({"Body":"succeed","8":false})"));
    submit(ann, game, 1, 1);
    // Ann ends with 3 points against 90 and is still the winner, because the surrender has settled
    // the result.
    EXPECT_TRUE(holds(submit(ann, game, 2, 1), R"({"0":true,"2":false})"));
    EXPECT_TRUE(holds(history(ann).at(0), R"({"PlayerWon":"1"})"));
    // The surrendered match counts as a loss with one played round, but not as a finished
    // three-round score.
    EXPECT_TRUE(holds(statistics(bob, "all", "0"), R"({"Losses":"1","PlayedRounds":"1","Max3":"0"})"));
    EXPECT_EQ(ask(ann, "get_global_rank.php")[0]["GlobalScore"], "1516");
}

TEST_F(Matches, HoldingUpAMatchForThreeDaysLosesIt) {
    const std::string game = startMatch(ann, bob);
    // Before the first round nobody is holding the other up, so even 100 hours cost nothing.
    server->advanceClock(100h);
    EXPECT_EQ(submit(bob, game, 0, 5)["Body"], "succeed");
    // The three days run from bob's round, when the turn passed to ann. One minute short of 72
    // hours nothing has happened; two minutes later she has lost.
    server->advanceClock(72h - 1min);
    EXPECT_EQ(history(ann), json::array());
    server->advanceClock(2min);
    EXPECT_TRUE(holds(history(ann).at(0), R"({"PlayerWon":"0","OpponentWon":"1"})"));

    // The winner keeps the match among the current ones until he dismisses it, while the loser
    // already sees it as history.
    EXPECT_EQ(history(bob), json::array());
    post(bob, "quit_surendered_game.php", {{"gameId", game}});
    EXPECT_EQ(history(bob).size(), 1);
}

TEST_F(Matches, AThreePlayerGameIsPlayedInStep) {
    invite(ann, "2,3");
    // The order of the ids makes no difference: it is the same group.
    EXPECT_EQ(invite(ann, "3,2").body, "AlreadyInvited");
    // The time of asking identifies the invitation, and both guests can send the same acceptance.
    const Fields acceptance = dice(5, {{"askTime", ask(bob, "get_match_requests.php").at(0)["AskTime"]}});
    post(bob, "multi_accept_match.php", acceptance);
    const json request = ask(ann, "get_match_requests.php").at(0);
    // The names and the answers run in parallel: bob has accepted, cid has not. The game starts
    // with cid's acceptance, the last one needed.
    EXPECT_TRUE(holds(request, R"({"UserName":"ann","UserNames":"bob,cid","AcceptedArray":"1,0","Accepted":"0"})"));
    EXPECT_FALSE(request.contains("NumRounds"));
    post(cid, "multi_accept_match.php", acceptance);

    const std::string game = ask(cid, "get_matches.php").at(0)["GameId"];
    // The first index is the player and the second the round. The first record also carries the
    // dice of the whole game in numbered fields, and the fifth round consists of the letter e.
    const json players = get("multi_get_rounds.php?version=7&gameId=" + game).decoded();
    EXPECT_TRUE(holds(players[0][0], R"({"Dices5":"eeeeeeeeeeeeeeeeeeee","ServerLevel5":null})"));
    EXPECT_THAT(players[0][0]["SpecialLevel5"], AnyOf("1", "2", "3", "4"));
    EXPECT_TRUE(holds(players[2][4], R"({"PlayerId":"3","UserName":"cid","Points":"0","PlayTime":null,"Dices":null})"));
    for (int round = 0; round < 4; ++round) {
        EXPECT_FALSE(submit(ann, game, round, 10, "multi_").contains("Result"));
        submit(bob, game, round, 20, "multi_");
        // Ann cannot go on to the next round while cid still owes this one.
        EXPECT_EQ(submit(ann, game, round + 1, 10, "multi_")["Body"], "denied");
        submit(cid, game, round, 30, "multi_");
    }
    EXPECT_EQ(submit(ann, game, 4, 10, "multi_")["Result"], "waiting");
    // MIN is the count of the slowest player: ann has played five rounds, the others four.
    EXPECT_TRUE(holds(ask(ann, "get_matches.php").at(0), R"({"PlayedRounds":"5","MIN":"4"})"));
    submit(bob, game, 4, 20, "multi_");
    EXPECT_EQ(submit(cid, game, 4, 30, "multi_")["Result"], "allFinished");

    restart();
    EXPECT_TRUE(history(bob).at(0)["EndTime"].is_string());
    // Five rounds of 30 make 150. They are booked under special level 1, and the row for level 0
    // stays empty.
    EXPECT_TRUE(holds(statistics(cid, "sowpods", "1"), R"({"Wins":"1","Max5":"150"})"));
    EXPECT_TRUE(holds(statistics(cid, "sowpods", "0"), R"({"Wins":"0","PlayedRounds":"0"})"));
    EXPECT_TRUE(holds(ask(ann, "get_global_rank.php").at(0), R"({"UserName":"cid","GlobalScore":"1516"})"));
}

TEST_F(Matches, AnInvitationGoesOnWithoutThoseWhoStayOut) {
    const Account dan = signUp("dan");
    invite(ann, "2,3,4");
    invite(bob, "1,3,4");
    invite(cid, "1,4");
    const json requests = ask(dan, "get_match_requests.php");
    // Dan was invited to all three games, so his list gives the times of ann's, bob's and cid's
    // invitations in that order.
    const auto named = [&](int index) { return dice(5, {{"askTime", requests.at(index)["AskTime"]}}); };
    Fields startHowever = named(0);
    startHowever["startHowever"] = "true";

    post(bob, "multi_accept_match.php", named(0));
    // With only bob's acceptance there are two players, too few to start without the others.
    EXPECT_EQ(post(ann, "multi_accept_match.php", startHowever).status, 403);
    post(cid, "multi_accept_match.php", named(0));
    // Only the one who sent the invitation may start early; once cid has accepted, ann can do so
    // without dan.
    EXPECT_EQ(post(bob, "multi_accept_match.php", startHowever).status, 404);
    post(ann, "multi_accept_match.php", startHowever);

    post(ann, "multi_accept_match.php", named(1));
    post(cid, "multi_accept_match.php", named(1));
    // Dan's refusal is the last answer that was open, so bob's game starts with the remaining
    // three.
    post(dan, "multi_remove_match_request.php", named(1));
    // This refusal leaves cid and ann alone, so the invitation lapses and no game comes of it.
    // That makes two games for ann, not three.
    post(dan, "multi_remove_match_request.php", named(2));

    EXPECT_EQ(ask(ann, "get_matches.php").size(), 2);
    EXPECT_EQ(ask(ann, "get_match_requests.php"), json::array());
    EXPECT_EQ(ask(dan, "get_matches.php"), json::array());
}

TEST_F(Matches, ChatAndFriendsStayBetweenTheTwo) {
    const auto chat = [&](const Account& from, const Account& to, const std::string& text,
                          const std::string& hash = "") {
        return ask(from, "send_message.php", {{"receiverId", to.id}, {"message", text}, {"hash", hash}});
    };
    for (int i = 0; i < 10; ++i) {
        chat(ann, bob, "å & " + std::to_string(i));
    }
    chat(cid, bob, "psst");
    // Cid's message is not counted, as only those from ann are asked for.
    EXPECT_EQ(post(bob, "get_num_message.php", {{"friendId", ann.id}}).body, "10");
    const json shown = chat(bob, ann, "hi");
    // The first two entries are a status and a hash, and nine messages follow. Of the eleven sent
    // between the two, the oldest two are left out, so entry 2 is "å & 2".
    ASSERT_EQ(shown.size(), 11);
    EXPECT_TRUE(holds(shown[2], R"({"Message":"å & 2","SenderId":"1"})"));
    EXPECT_TRUE(holds(shown[10], R"({"Message":"hi","SenderId":"2"})"));
    // Sending back the hash just received tells the server that the phone is up to date, so it
    // answers "updated".
    EXPECT_EQ(chat(bob, ann, "", shown[1])[0], "updated");
    EXPECT_EQ(post(bob, "get_num_message.php", {{"friendId", ann.id}}).body, "0");

    const Fields aboutBob{{"friendId", bob.id}};
    post(ann, "request_friendship.php", aboutBob);
    // A request makes the friendship at once; bob does not have to agree.
    EXPECT_EQ(post(ann, "request_friendship.php", aboutBob).body, "AlreadyFriend");
    EXPECT_EQ(post(ann, "check_if_friend.php", aboutBob).body, "true");
    EXPECT_EQ(ask(ann, "get_friend_rank.php").size(), 2);
    EXPECT_EQ(ask(cid, "get_friends.php"), json::array());
    post(ann, "remove_friend.php", aboutBob);
    EXPECT_EQ(post(ann, "check_if_friend.php", aboutBob).body, "false");
}

}  // namespace

}  // namespace quibbix::devserver
