// Longer runs: QUIBBIX_SEED=7 QUIBBIX_RUNS=25 QUIBBIX_EVENTS=40 test-endurance --gtest_filter='*Hostile*'
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/records/json_fields.h"
#include "matches/service/pending_rounds.h"
#include "tests/endurance/errands.h"
#include "tests/endurance/invariants.h"
#include "tests/endurance/monkey.h"
#include "tests/endurance/network.h"
#include "tests/endurance/seeds.h"
#include "tests/endurance/spoil.h"

namespace quibbix::endurance {
namespace {

// The test insists on exactly this many .php endpoints, so it has to change when the errands come
// to ask more or fewer.
constexpr std::ptrdiff_t gameEndpoints = 58;

// Files of the same name are replaced, but others already in the target stay. The targets here are
// new homes.
void copyHome(const Home& from, const Home& to) {
    using enum std::filesystem::copy_options;
    std::filesystem::copy(from.path(), to.path(), recursive | overwrite_existing);
}

/// An errand from the launch on, as it went with the real server.
struct Recording {
    explicit Recording(const Errand& errand) : errand(errand) {}

    Errand errand;
    Home homeBefore;
    // Replies are kept in the order they came, so that a playback can give the first to the first
    // request, and so on.
    std::map<std::string, std::vector<HttpResponse>> replies;  ///< By endpoint.
    /// The endpoints that no earlier errand asked from the same scene.
    std::set<std::string> victims;
};

// The list keeps each recording in place while others are added, so the reference used during
// recording stays good. All errands share one home and start from what the earlier ones left.
std::list<Recording> recordErrands(const Town& town) {
    std::list<Recording> recordings;
    std::set<std::pair<std::string, std::string>> asked;
    const Home home(town.world.setup());
    const auto record = [&](const Errand& errand) {
        // Declared before the phone, which holds a pointer to it and so has to be destroyed first.
        // The sign-in below is not recorded, as the answer function is set only after it.
        Network network;
        const HeadlessOptions options{.http = &network, .epoch = firstEpoch};
        std::optional<Phone> phone(std::in_place, home, options);
        phone->settle();
        Hands before(*phone, town.alice, [] {});
        signIn(before.closeAlerts());

        // Arranged after the sign-in but before the relaunch, so the main menu loads its lists
        // with the change in them.
        errand.arrange(town, town.alice);
        Recording& recording = recordings.emplace_back(errand);
        // Copied before the relaunch, so that a playback launches from the same files as the
        // recorded run.
        copyHome(home, recording.homeBefore);
        network.answer = [&](const HttpRequest& request) {
            const std::string endpoint = endpointOf(request.url);
            // An endpoint asked from two scenes is attacked once for each, but a pair that an
            // earlier errand has met is not attacked again.
            if (asked.emplace(phone->scene(), endpoint).second) recording.victims.insert(endpoint);
            return recording.replies[endpoint].emplace_back(fetchNow(request));
        };
        phone.emplace(home, options).settle();
        Hands hands(*phone, town.alice, [] {});
        SCOPED_TRACE(errand.name);
        EXPECT_NO_THROW(errand.walk(hands));
    };
    std::ranges::for_each(visits(), record);
    std::ranges::for_each(chores(), record);
    return recordings;
}

/// A recording played back, with every reply of one endpoint spoilt.
class Attack {
public:
    Attack(const Recording& recording, std::string victim, const Spoiler& spoiler, Random& random)
        : recording_(recording), victim_(std::move(victim)), spoiler_(spoiler), random_(random) {
        copyHome(recording.homeBefore, home_);
        // Set before the phone exists, because the launch itself may already ask for something.
        network_.answer = [this](const HttpRequest& request) { return answer(request); };
        phone_.emplace(home_, HeadlessOptions{.http = &network_, .epoch = firstEpoch});
    }

    /// Afterwards a monkey pokes at what the reply has left on the screen.
    void run(const Account& owner, int pokes) {
        Hands hands(*phone_, owner, [this] { look(); });
        try {
            // The empty step lets the launch settle and checks the first screen before the errand
            // begins.
            recording_.errand.walk(hands.run([](Phone&) {}));
        } catch (const DriverError&) {
            // After such a reply the errand need not work.
        }
        // Without this, an attack that never reached its endpoint would pass without having tested
        // anything.
        if (timesAsked_[victim_] == 0) throw Fault("the endpoint was not asked");
        look();
        Monkey monkey(random_);
        for (int poke = 0; poke < pokes; ++poke) {
            monkey.act(*phone_);
            look();
        }
        monkey.letGo(*phone_);
        goHome(*phone_);

        // Checked last, so that a round dropped at any point, even by the monkey's pokes, is
        // noticed.
        const auto waiting = waitingRounds(*phone_);
        for (const std::string& round : mustWait_) {
            if (std::ranges::count(waiting, round) == 0) throw Fault("a waiting round is lost");
        }
    }

    const std::string& lastSpoilt() const { return lastSpoilt_; }

private:
    HttpResponse answer(const HttpRequest& request) {
        const std::string endpoint = endpointOf(request.url);
        const auto recorded = recording_.replies.find(endpoint);
        if (recorded == recording_.replies.end()) return {.failed = true};
        const std::size_t turn = timesAsked_[endpoint]++;
        // When there are more requests than recorded replies, the last is repeated: with two
        // recorded, the third request has turn 2 and gets index 1.
        HttpResponse response = recorded->second[std::min(turn, recorded->second.size() - 1)];
        if (endpoint != victim_) return response;

        if (turn == 0) leaveRoundsWaiting();
        response = spoiler_.spoil(response.body, random_);
        // The ending also matches multi_update_round.php, so rounds of both kinds of game are
        // followed.
        if (endpoint.ends_with("update_round.php")) noteSubmission(request.body, response.body);
        lastSpoilt_ = response.body;
        needsDrawing_ = true;
        return response;
    }

    // No true reply names these. They would keep a round from starting, so not before it has.
    void leaveRoundsWaiting() {
        const auto startsRound = [](const auto& recorded) { return recorded.first.ends_with("start_round.php"); };
        // Where the recording starts a round, the extra rounds are left only if the victim is
        // itself a _round.php endpoint. By its first request, the start is no longer held up by
        // them.
        if (!victim_.ends_with("_round.php") && std::ranges::any_of(recording_.replies, startsRound)) return;
        for (const auto kind : {matches::MatchKind::TwoPlayer, matches::MatchKind::MultiPlayer}) {
            const std::string body = fmt::format("gameId=999&kind={}", static_cast<int>(kind));
            storeUpdateRoundData(phone_->app(), kind, {"999", "1", 1, body});
            mustWait_.insert(body);
        }
    }

    // A round that a reply calls a success may go, whatever else is wrong with the reply.
    void noteSubmission(const std::string& round, const std::string& reply) {
        // An unconfirmed round has to stay waiting. Once a reply confirms one, the demands for all
        // but the two rounds of game 999 are dropped, and later submissions add none.
        const bool confirms = Fields(parseJson(reply)).text("Body") == "succeed";
        if (confirms) std::erase_if(mustWait_, [](const std::string& body) { return !body.starts_with("gameId=999"); });
        anyConfirmed_ |= confirms;
        if (!anyConfirmed_) mustWait_.insert(round);
    }

    void look() {
        checkInvariants(*phone_);
        // The flag is cleared as it is read, so drawing happens once after a spoilt reply, while
        // the invariants are checked every time.
        if (std::exchange(needsDrawing_, false)) phone_->draw();
    }

    const Recording& recording_;
    const std::string victim_;
    const Spoiler& spoiler_;
    Random& random_;
    std::map<std::string, std::size_t> timesAsked_;
    std::set<std::string> mustWait_;
    std::string lastSpoilt_;
    bool anyConfirmed_ = false;
    bool needsDrawing_ = false;
    // The home and the network stand before the phone, so they are built first and destroyed after
    // it.
    Home home_;
    Network network_;
    std::optional<Phone> phone_;
};

using HostileReplies = testing::TestWithParam<std::size_t>;

// Each spoiler is a test of its own. The real server serves only the recording; the attacks live
// on the recorded replies.
TEST_P(HostileReplies, BreakNothing) {
    const Spoiler& spoiler = spoilers.at(GetParam());
    const Town town(firstEpoch);
    const std::list<Recording> recordings = recordErrands(town);
    std::set<std::string> endpoints;
    for (const Recording& recording : recordings) {
        endpoints.insert(recording.victims.begin(), recording.victims.end());
    }
    ASSERT_EQ(std::ranges::count_if(endpoints, [](const auto& name) { return name.ends_with(".php"); }), gameEndpoints)
        << testing::PrintToString(endpoints);

    forEachSeed([&](int seed) {
        // One generator serves all attacks of a seed, so what an attack draws depends on those
        // before it. Repeating a failure takes the whole seed with the same number of events.
        Random random(seed);
        for (const Recording& recording : recordings) {
            for (const std::string& victim : recording.victims) {
                // Built outside the try block, so that the handler can still print the last spoilt
                // reply.
                Attack attack(recording, victim, spoiler, random);
                try {
                    attack.run(town.alice, fromEnvironment("QUIBBIX_EVENTS", 0));
                } catch (const std::exception& fault) {
                    ADD_FAILURE() << fmt::format("QUIBBIX_SEED={}: {}, {} ({}): {}\nafter {}", seed,
                                                 recording.errand.name, victim, spoiler.name, fault.what(),
                                                 attack.lastSpoilt());
                }
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Endurance, HostileReplies, testing::Range<std::size_t>(0, spoilers.size()));

}  // namespace
}  // namespace quibbix::endurance
