#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/records/json_fields.h"
#include "matches/service/pending_rounds.h"
#include "matches/service/round_submission.h"
#include "tests/matches/stand_in_scene.h"

namespace quibbix::matches {
namespace {

namespace fs = std::filesystem;
using enum MatchKind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* queueFile = "updateRoundData.txt";

round::FinishedRound roundOf(const char* gameId) {
    return {.score = 42, .roundNum = 3, .gameId = gameId, .isOpponent = true, .diceArray = "[-99]"};
}

// The round is 2 because replies count from 0, which matches roundNum 3 in roundOf. Whatever is
// passed as rest goes inside the object and has to begin with a comma.
std::string updateReply(std::string_view body, std::string_view rest = "") {
    return fmt::format(R"({{"Body":"{}","GameId":"7","UserId":"1","Round":"2"{}}})", body, rest);
}

struct RoundQueueTest : testing::Test {
    Home home;
    FakeHttp net;
    std::unique_ptr<Phone> phone;

    RoundQueueTest() { restart(); }

    void restart() {
        // The old phone has to be gone before the next one opens the same home directory; a plain
        // assignment would build the new one first.
        phone.reset();
        net.abandonAll();
        phone = std::make_unique<Phone>(home, HeadlessOptions{.http = &net});
        phone->state().currentUser = "1";
        phone->state().personalSecret = "s3cret";
    }

    App& app() const { return phone->app(); }

    /// The games whose rounds a resending posts.
    std::vector<std::string> resent(MatchKind kind = TwoPlayer) {
        // Requests still open from before are dropped, so that a following reply answers one of
        // this resending.
        net.abandonAll();
        net.forgetSent();
        checkUpdateRoundData(app(), kind);
        std::vector<std::string> games;
        for (const auto& request : net.sent(endpointFor(kind, "update_round.php"))) {
            games.push_back(request.field("gameId").value_or(""));
        }
        return games;
    }

    void reply(std::string body) {
        net.reply("update_round.php", std::move(body));
        phone->wait(20ms);
    }

    std::vector<std::string> documents() {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(home.path() / "documents")) {
            contents.push_back(home.read(entry.path()));
        }
        return contents;
    }
};

TEST_F(RoundQueueTest, ARoundOutlivesTheAppUntilAReplyNamesIt) {
    const std::string shared = "gameId=7&userId=1&points=42&round=2&personalSecret=s3cret&diceString=%5B-99%5D";
    playedRound(app(), TwoPlayer, roundOf("7"));
    playedRound(app(), MultiPlayer, roundOf("7"));
    EXPECT_EQ(net.last("multi_update_round.php").body, shared + "&isBingo=0");
    // The request body contains the personal secret, so the queue may not lie readable in any of
    // the files.
    EXPECT_THAT(documents(), Not(Contains(HasSubstr("s3cret"))));

    restart();
    const std::string body = shared + "&isOpponent=true&isBingo=0";
    const Json stored = parseJson(app().platform.files.readSecret(queueFile).bytes);
    // An entry is JSON text inside the JSON array, hence the second parse. Its Round stays 3, as
    // played, while the body stored in String already says round=2.
    EXPECT_EQ(parseJson(asText(element(stored, 0)).value_or("")),
              (Json{{"GameId", "7"}, {"UserId", "1"}, {"Round", 3}, {"String", body}}));

    // None of these settles the round: a page that is no JSON, an unknown Body, another round,
    // another user. The resending at the start of each pass shows that the entry survived the
    // reply before.
    for (const std::string& useless : {std::string("<html>succeed"), updateReply("try later"),
                                       std::string(R"({"Body":"succeed","GameId":"7","UserId":"1","Round":"3"})"),
                                       std::string(R"({"Body":"denied","GameId":"7","UserId":"2","Round":"2"})")}) {
        ASSERT_THAT(resent(), ElementsAre("7"));
        reply(useless);
    }
    ASSERT_THAT(resent(), ElementsAre("7"));
    EXPECT_EQ(net.last("update_round.php").body, body);
    // An answer of already played settles the round too. Ids are compared by value, so 007 matches
    // 7, and numbers do as well as strings.
    reply(R"({"Body":"already played","GameId":"007","UserId":1,"Round":2})");
    EXPECT_EQ(app().platform.files.readSecret(queueFile).bytes, "[]");
    // The other queue still has its own game 7, which the reply to the two-player round must leave
    // alone.
    EXPECT_THAT(resent(MultiPlayer), ElementsAre("7"));
}

TEST_F(RoundQueueTest, AReplyRemovesOneEntryOnlyAndNeverANamelessOne) {
    for (const char* game : {"x", "7", "8", "7"}) {
        playedRound(app(), TwoPlayer, roundOf(game));
    }
    reply(updateReply("denied"));
    // The first reply took the earlier of the two 7s. This one names no game and must not match
    // the entry x, whose id is no number either.
    reply(R"({"Body":"denied"})");
    EXPECT_THAT(resent(), ElementsAre("x", "8", "7"));
}

TEST_F(RoundQueueTest, AFileThatIsNoQueueIsSetAsideAndNotOverwritten) {
    const fs::path path = fs::path("documents") / queueFile;
    home.write(path, "scrambled");
    playedRound(app(), TwoPlayer, roundOf("7"));
    EXPECT_THAT(documents(), Contains("scrambled"));
    EXPECT_THAT(resent(), ElementsAre("7"));

    // Can be unsealed and parsed, but is no array. A removal must set such a file aside as well,
    // instead of writing an empty queue over it.
    app().platform.files.writeSecret(queueFile, R"({"no":"array"})");
    // Taken as raw bytes, because documents() also returns the files as they lie on the disk.
    const std::string sealed = home.read(path);
    removeUpdateRoundData(app(), TwoPlayer, {});
    EXPECT_THAT(documents(), Contains(sealed));
    EXPECT_THAT(resent(), IsEmpty());
}

TEST(RoundResults, BothPlayersAreToldWhatARecordedRoundMeans) {
    struct Case {
        MatchKind kind;
        const char* body;
        const char* fields;
        const char* alert;
        const char* push;
    };
    // Alerts are worded for alice and pushes for bob: with 9 points against 10 she reads that she
    // lost, and he is sent gameResultWon. If her points are null no winner can be named, so she
    // gets a general message and he gets none. A repeated answer, already played, tells nobody
    // anything again.
    const Case cases[] = {
        {TwoPlayer, "succeed", R"("0":false,"8":false)", "", ""},
        {TwoPlayer, "succeed", R"("0":"true","8":true)", "", "roundIsPlayable to 2"},
        {TwoPlayer, "succeed", R"("0":true,"1":31,"2":false,"8":true)",
         "Done: You have played all your rounds: 31 points!\nNow wait for the opponent to finish the game!", ""},
        {TwoPlayer, "succeed", R"("0":true,"1":"9","2":true,"3":"10")", "Done: You lost against bob!\nYou: 9\nbob: 10",
         "gameResultWon to 2"},
        {TwoPlayer, "succeed", R"("0":true,"1":"10","2":true,"3":"9")", "Done: You won against bob!\nYou: 10\nbob: 9",
         "gameResultLost to 2"},
        {TwoPlayer, "succeed", R"("0":true,"1":"9","2":true,"3":9)",
         "Done: The game between you and bob was drawn!\nYou: 9\nbob: 9", "gameResultDraw to 2"},
        {TwoPlayer, "succeed", R"("0":true,"1":null,"2":true,"3":9)", "Done: Game ended, visit history to see result!",
         ""},
        {TwoPlayer, "succeed, already played", R"("0":true,"1":"10","2":true,"3":"9")", "", ""},
        {MultiPlayer, "succeed", R"("0":true,"8":true)", "", ""},
        {MultiPlayer, "succeed", R"("Result":"waiting")",
         "Done: You have played all you rounds, wait for the others to see result!", ""},
        {MultiPlayer, "succeed", R"("Result":"allFinished")", "Done: Game ended, visit history to see result!", ""},
    };
    MatchPhone phone;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        phone.net.forgetSent();
        playedRound(phone.app(), c.kind, roundOf("7"));
        // The added fields start and end with a comma, so that those of the case can follow
        // directly.
        phone.reply(endpointFor(c.kind, "update_round.php"),
                    updateReply(c.body, std::string(R"(,"4":"bob","6":"2",)") + c.fields));
        // The alert is not there straight after the reply; it is looked for after three seconds.
        EXPECT_FALSE(phone.alert());
        phone.wait(3s);
        EXPECT_EQ(phone.takeAlert(), c.alert);
        EXPECT_EQ(fmt::to_string(fmt::join(phone.pushes(), ", ")), c.push);
        // The goal is reported once and the queue is emptied in each case, including those with
        // nothing to tell.
        EXPECT_EQ(phone.net.sent("set_goal_done.php").size(), 1U);
        EXPECT_THAT(getUpdateRoundData(phone.app(), c.kind).entries, IsEmpty());
        phone.wait(1100ms);
    }
}

}  // namespace
}  // namespace quibbix::matches
