/*
 * Checks that a finished round is counted once, whatever happens to its submission. BadLine sits
 * between Alice's app and the real network and spoils only the submissions of rounds; the fixture
 * brings her to a summary, and each test sets a mishap before handIn(). Afterwards the line is
 * repaired or the app restarted, and expectCountedOnce() compares both phones with the round that
 * was played.
 */
#include <gmock/gmock.h>

#include "matches/service/pending_rounds.h"
#include "platform/net/curl_http.h"
#include "tests/journeys/match_steps.h"
#include "tests/support/round_play.h"

namespace quibbix {
namespace {

using std::to_string;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The real network, with a mishap for the submissions of rounds.
class BadLine final : public Http {
public:
    enum class Mishap { None, RequestVanishes, ReplyVanishes, ReplyBreaksOff };

    // The tests change this while the app runs; each submission goes by the value at the moment it
    // is sent.
    Mishap mishap = Mishap::None;

    RequestId send(HttpRequest request, Handler handler) override {
        if (mishap == Mishap::None || endpointOf(request.url) != "update_round.php")
            return real_->send(std::move(request), std::move(handler));
        // Nothing goes out and the handler is never called, so to the app the request is simply
        // still open.
        if (mishap == Mishap::RequestVanishes) return {};
        // The request does reach the server here; only the reply is spoiled. The mishap is copied
        // into the handler, so repairing the line later does not change a request already on its
        // way. With ReplyVanishes the handler is dropped without a call.
        return real_->send(std::move(request), [mishap = mishap, handler = std::move(handler)](const HttpResponse&) {
            if (mishap == Mishap::ReplyBreaksOff) handler({.failed = true});
        });
    }
    void cancel(RequestId id) override { real_->cancel(id); }
    HttpResponse fetchBlocking(const HttpRequest& request) override { return real_->fetchBlocking(request); }
    Activity activity() const override { return real_->activity(); }
    bool deliverNext() override { return real_->deliverNext(); }
    void wait(Millis limit) override { real_->wait(limit); }

private:
    std::unique_ptr<Http> real_ = makeCurlHttp();
};

/// Alice is at the summary of her first round, about to hand it in.
struct QueueJourney : testing::Test {
    // Alice's app keeps a pointer to the line, so it is declared before her and outlives her.
    BadLine line;
    World world;
    Player alice{"alice", world.setup(), {.http = &line}};
    Player& bob = world.join("bobby");
    PlayedRound played;

    QueueJourney() {
        world.signUp(alice);
        startMatch(alice, bob);
        // Everything up to the summary runs on a sound line. Stopping here lets each test choose
        // its mishap before the round is handed in.
        played = playToSummary(alice);
    }

    Texts handIn() {
        // Leaving the summary is what submits the round, and the news that follows holds any
        // complaint about the connection.
        played.score = leaveSummary(*alice);
        return readNews(alice);
    }

    std::size_t waitingRounds() {
        return getUpdateRoundData(alice->app(), matches::MatchKind::TwoPlayer).entries.size();
    }

    /// From her overview.
    void expectCountedOnce() {
        const std::string score = to_string(played.score);
        EXPECT_EQ(waitingRounds(), 0U);
        EXPECT_THAT(readNews(alice), IsEmpty());
        // Her score in the first round and in her sum, with Bob's side still open. Had the round
        // been counted twice, it would show here or in Bob's figures.
        EXPECT_THAT(figuresOn(alice), ElementsAre(score, "?", "?", "?", "?", "?", score, "0"));
        EXPECT_TRUE(alice->sees("Waiting for opponent to play"));

        playNext(bob, Effort::Passes);
        EXPECT_THAT(figuresOn(bob), ElementsAre("0", score, "?", "?", "?", "?", "0", score));
        EXPECT_EQ(viewLayout(bob, 0, 0.95F), played.laid);
        waitFor(alice, "Play next round");
        // New letters show that she has moved on to the second round and was not given the first
        // again.
        EXPECT_NE(playToSummary(alice, Effort::Passes).letters, played.letters);
    }
};

TEST_F(QueueJourney, TheServerIsDown) {
    world.stopServer();
    const Texts news = handIn();
    // Each also holds for an empty list, so this makes sure that she was told something.
    EXPECT_THAT(news, Not(IsEmpty()));
    EXPECT_THAT(news, Each(StartsWith("Connection problem")));
    refresh(alice);
    readNews(alice);
    // The refresh has tried again without a server, and the round must still be waiting.
    EXPECT_EQ(waitingRounds(), 1U);

    world.startServer();
    refresh(alice);
    expectCountedOnce();
}

TEST_F(QueueJourney, TheReplyIsLostAfterTheServerHasTheRound) {
    line.mishap = BadLine::Mishap::ReplyBreaksOff;
    // To the app this looks like a failed request, so the round stays in the queue although the
    // server has it. The second submission must not add to the first.
    EXPECT_THAT(handIn(), Each(StartsWith("Connection problem")));
    EXPECT_EQ(waitingRounds(), 1U);

    line.mishap = BadLine::Mishap::None;
    refresh(alice);
    expectCountedOnce();
}

TEST_F(QueueJourney, TheAppIsKilledBeforeTheReply) {
    line.mishap = BadLine::Mishap::ReplyVanishes;
    handIn();
    alice.restart();
    // No reply ever came, so the round was still queued when the app ended, and the queue has
    // outlived the restart.
    EXPECT_EQ(waitingRounds(), 1U);

    // The server has the round, so the match already counts as waiting for Bob, even with the
    // entry still in the queue.
    choose(alice, "Waiting for opponent to play");
    choose(alice, "View");
    refresh(alice);
    expectCountedOnce();
}

TEST_F(QueueJourney, TheAppIsKilledBeforeTheRoundHasLeftThePhone) {
    line.mishap = BadLine::Mishap::RequestVanishes;
    handIn();
    alice.restart();

    // The server knows nothing of the round, so the match still invites her to play it.
    choose(alice, "Ready to play");
    choose(alice, "Play next round");
    ASSERT_EQ(alice->scene(), scene::matchOverview) << "the waiting round is sent, not played again";
    expectCountedOnce();
}

}  // namespace
}  // namespace quibbix
