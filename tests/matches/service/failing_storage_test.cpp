/*
 * Checks that the queue of unsent rounds survives a disk that fails, or loses power, at any single
 * step of an operation. A disk wrapper counts reads, writes, syncs, renames and removals, and
 * spoils the one it was armed for. The sweep builds a fresh phone for each step, runs the
 * operation, heals the disk and lets the test compare the rounds that are sent again, both by the
 * same phone and after a restart. Arming comes after the waiting rounds are stored, so these are
 * written without faults.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "matches/service/pending_rounds.h"
#include "matches/service/round_submission.h"
#include "tests/support/phone.h"

namespace quibbix::matches {
namespace {

namespace fs = std::filesystem;
using Games = std::vector<std::string>;
using testing::AnyOf;

enum class Fault { StepFails, PowerGoes };

/// Goes wrong at the so-manieth step from `arm`. A write that goes wrong gets half-way.
class FailingDisk final : public Disk {
public:
    void arm(Fault fault, int step) {
        fault_ = fault;
        stepsLeft_ = step;
    }

    /// Answers whether the fault struck. With the power goes whatever was not synced.
    bool disarm() {
        // Files written but not synced are emptied, the worst that a power cut may leave. After a
        // mere failed step they keep their contents and are just forgotten.
        for (const fs::path& path : std::exchange(unsynced_, {})) {
            if (dead_) fs::resize_file(path, 0);
        }
        dead_ = false;
        return std::exchange(stepsLeft_, -1) < 0;
    }

    FileContent read(const fs::path& path) override {
        return works() ? Disk::read(path) : FileContent{FileContent::Status::Failed};
    }

    bool write(const fs::path& path, std::string_view bytes) override {
        // A dead disk must be ruled out first, because a false from works() alone would still
        // write half of the bytes.
        if (dead_) return false;
        const bool whole = works();
        unsynced_.insert(path);
        return Disk::write(path, whole ? bytes : bytes.substr(0, bytes.size() / 2)) && whole;
    }

    bool sync(const fs::path& path) override {
        if (!works()) return false;
        unsynced_.erase(path);
        return true;
    }

    bool rename(const fs::path& from, const fs::path& to) override {
        if (!works()) return false;
        // The unsynced state moves along with the file, so a rename made before the sync loses the
        // contents under the new name.
        if (unsynced_.erase(from) > 0) unsynced_.insert(to);
        return Disk::rename(from, to);
    }

    bool remove(const fs::path& path) override {
        if (!works()) return false;
        unsynced_.erase(path);
        return Disk::remove(path);
    }

private:
    bool works() {
        if (dead_) return false;
        // The step is counted from 0: armed with 2, the calls see 2 and 1 and succeed, the third
        // sees 0 and fails, leaving -1. Later steps then work again, unless the power went.
        if (stepsLeft_ < 0 || stepsLeft_-- > 0) return true;
        dead_ = fault_ == Fault::PowerGoes;
        return false;
    }

    Fault fault_ = Fault::StepFails;
    int stepsLeft_ = -1;
    bool dead_ = false;
    std::set<fs::path> unsynced_;
};

/// A phone on such a disk, with some rounds waiting. With none, it has not even a key for its secrets yet.
struct Storage {
    MatchKind kind;
    Home home;
    FakeHttp net;
    FailingDisk disk;
    // Declared last so that it is destroyed first, as it holds pointers to the net and the disk.
    std::optional<Phone> phone;

    Storage(MatchKind kind, const Games& waiting) : kind(kind) {
        restart();
        for (const std::string& game : waiting) {
            submit(game);
        }
    }

    void restart() {
        net.abandonAll();
        // emplace destroys the old phone before it builds the new one, which therefore knows just
        // what reached the disk.
        phone.emplace(home, HeadlessOptions{.http = &net, .disk = &disk}).state().currentUser = "1";
    }

    std::string endpoint() const { return endpointFor(kind, "update_round.php"); }
    void submit(const std::string& game) { playedRound(phone->app(), kind, {.roundNum = 1, .gameId = game}); }

    void confirm(std::string_view game) {
        // Rounds are counted from 0 in replies, so this names the round submitted with roundNum 1.
        net.reply(endpoint(), fmt::format(R"({{"Body":"succeed","GameId":"{}","UserId":"1","Round":"0"}})", game));
        phone->wait(0ms);
    }

    Games resent() {
        net.forgetSent();
        checkUpdateRoundData(phone->app(), kind);
        Games games;
        for (const auto& request : net.sent(endpoint())) {
            games.push_back(request.field("gameId").value_or(""));
        }
        return games;
    }

    /// What the next run of the game finds. A file that is not whole would be set aside.
    Games stored() {
        restart();
        Games games = resent();
        for (const auto& file : fs::recursive_directory_iterator(home.path())) {
            EXPECT_FALSE(contains(file.path().string(), ".aside")) << file;
        }
        return games;
    }
};

/// Runs `operation` with each fault at each of its steps, then `check`.
void atEachStep(MatchKind kind, const Games& waiting, const auto& operation, const auto& check) {
    for (const Fault fault : {Fault::StepFails, Fault::PowerGoes}) {
        for (int step = 0;; ++step) {
            SCOPED_TRACE(fmt::format("{} at step {}", fault == Fault::StepFails ? "failure" : "death", step));
            Storage storage(kind, waiting);
            storage.disk.arm(fault, step);
            operation(storage);
            // The sweep ends once the operation finishes before its fault is due. With four steps,
            // 0 to 3 strike, while arming with 4 leaves the count at 0 and stops the loop. The
            // lower bound catches an operation that hardly touches the disk.
            if (!storage.disk.disarm()) {
                EXPECT_GE(step, 4);
                break;
            }
            check(storage, fault);
        }
    }
}

TEST(FailingStorage, ASubmissionLeavesTheOldQueueOrTheNew) {
    for (const auto& [kind, waiting] :
         {std::pair(MatchKind::TwoPlayer, Games{"5", "6"}), {MatchKind::MultiPlayer, {}}}) {
        const Games& before = waiting;
        Games after = before;
        after.emplace_back("7");
        atEachStep(
            kind, before, [](Storage& storage) { storage.submit("7"); },
            [&](Storage& storage, Fault fault) {
                // The phone's memory is lost with the power, so here just the file counts, and it
                // may hold either queue but no mixture.
                if (fault == Fault::PowerGoes) {
                    EXPECT_THAT(storage.stored(), AnyOf(before, after));
                    return;
                }
                EXPECT_EQ(storage.net.last(storage.endpoint()).field("gameId"), "7") << "it is posted all the same";
                // This has to run before stored(), which restarts the phone: the sending is what
                // writes the queue that the failed step kept from the disk.
                EXPECT_EQ(storage.resent(), after);
                EXPECT_EQ(storage.stored(), after) << "the next sending stores it";
            });
    }
}

TEST(FailingStorage, AReplyTakesNoOtherRoundWithIt) {
    const Games before{"5", "6", "7"};
    const Games after{"5", "7"};
    atEachStep(
        MatchKind::TwoPlayer, before, [](Storage& storage) { storage.confirm("6"); },
        [&](Storage& storage, Fault fault) {
            if (fault == Fault::StepFails) {
                EXPECT_THAT(storage.resent(), AnyOf(before, after));
            }
            EXPECT_THAT(storage.stored(), AnyOf(before, after));
            // The reply comes a second time, to the restarted phone. It finishes a removal that
            // was lost, and takes neither 5 nor 7 if round 6 has already gone.
            storage.confirm("6");
            EXPECT_EQ(storage.stored(), after);
        });
}

}  // namespace
}  // namespace quibbix::matches
