// Longer runs: QUIBBIX_SEED=7 QUIBBIX_RUNS=25 QUIBBIX_EVENTS=10000 test-endurance --gtest_filter='*Monkey*'
#include "tests/endurance/monkey.h"

#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/endurance/errands.h"
#include "tests/endurance/invariants.h"
#include "tests/endurance/network.h"
#include "tests/endurance/seeds.h"

namespace quibbix::endurance {
namespace {

/// A player's phone, with a monkey at it and a network that comes and goes.
class Seat {
public:
    // The callbacks capture this, so a seat must stay at its address; Rampage keeps it behind a
    // unique_ptr. They are set before launch() because the app may send requests as it starts.
    Seat(const Account& owner, const PhoneSetup& setup, Random& random)
        : owner(owner), monkey(random), random_(random), home_(setup) {
        network.answer = [this](const HttpRequest& request) { return answer(request); };
        network.travelTicks = [this] { return isCalm ? 0 : anyOf(random_, std::array{0, 0, 0, 0, 1, 2, 5, 25}); };
        launch(firstEpoch);
    }

    Phone& phone() { return *phone_; }

    // Starts the app anew on the same home. Old exchanges go first, as their handlers belong to
    // the phone that emplace() destroys.
    void launch(std::int64_t epoch) {
        network.abandonAll();
        phone_.emplace(home_, HeadlessOptions{.http = &network, .epoch = epoch});
    }

    // A round that never reached the server must still wait in a queue on the phone. Bodies are
    // compared as whole texts, so a retry has to send the same bytes.
    void checkRounds() const {
        if (unconfirmed_.empty()) return;
        const auto waiting = waitingRounds(*phone_);
        for (const std::string& round : unconfirmed_) {
            if (std::ranges::count(waiting, round) == 0) throw Fault("a round is lost");
        }
    }

    const Account& owner;
    Monkey monkey;
    Network network;
    bool isCalm = true;

private:
    HttpResponse answer(const HttpRequest& request) {
        enum Mishap { Unsent, ErrorPage, ReplyLost };
        // Three of 25 values are mishaps, so about one request in eight goes wrong. When calm, -1
        // matches none of them.
        const int mishap = isCalm ? -1 : random_.between(0, 24);
        const bool arrives = mishap != Unsent && mishap != ErrorPage;
        if (request.url.ends_with("update_round.php")) noteRound(request.body, arrives);

        if (mishap == ErrorPage) return {.status = 503, .body = "<h1>Service Unavailable</h1>"};
        if (!arrives) return {.failed = true};
        // The server is asked even when the reply is going to be lost: it has then handled a
        // request that the app believes has failed, and will see it again on a retry.
        const HttpResponse response = fetchNow(request);
        return mishap == ReplyLost ? HttpResponse{.failed = true, .timedOut = true} : response;
    }

    // Arrival is final. A body that fails, then arrives with its reply lost, then fails again
    // stays confirmed, since the server has had it once and the phone may drop it.
    void noteRound(const std::string& body, bool arrives) {
        if (arrives) confirmed_.insert(body);
        if (confirmed_.contains(body)) {
            unconfirmed_.erase(body);
        } else {
            unconfirmed_.insert(body);
        }
    }

    Random& random_;
    // Declared before phone_, and so destroyed after it.
    Home home_;
    std::optional<Phone> phone_;
    std::set<std::string> confirmed_;
    std::set<std::string> unconfirmed_;
};

/// Bouts of random events on two phones. Before each, a player finds the way home and goes on an errand.
class Rampage {
public:
    explicit Rampage(int seed) : random_(seed) { foundTown(); }

    /// At least that many, and some in every scene and overlay.
    void run(int events) {
        // Bouts in earlier tours may already have come by a place, which then needs no tour.
        for (const Errand& visit : visits()) {
            if (!reached_.contains(visit.name)) tour(visit);
        }
        while (events_ < events) {
            Seat& seat = anySeat();
            tryErrand(seat, oneIn(random_, 3) ? anyOf(random_, visits()) : anyOf(random_, chores()), true);
            bout(seat, random_.between(20, 200));
        }
        // Both seats end at home on a calm network, so a dead end or a lost round left by the last
        // bout still shows.
        for (auto& seat : seats_) {
            calmDown(*seat);
        }
    }

    /// Two runs of one seed have the same.
    std::size_t fingerprint() const { return fingerprint_; }
    int events() const { return events_; }
    std::string trail() const { return fmt::format("{}", fmt::join(trail_, "\n")); }

private:
    void foundTown() {
        constexpr std::array devices{"", R"("model":"iPhone","screen":[640,960])",
                                     R"("model":"iPad","screen":[768,1024])"};
        // The seats go before the town, because each holds a reference to an account in it. now_
        // restarts along with the new server's clock, while the events, the trail and the places
        // reached carry on.
        seats_ = {};
        now_ = 0ms;
        town_.emplace(firstEpoch);
        PhoneSetup swedish = town_->world.setup("sv");
        swedish.device = anyOf(random_, devices);
        seats_[0] = std::make_unique<Seat>(town_->alice, town_->world.setup(), random_);
        seats_[1] = std::make_unique<Seat>(town_->bob, swedish, random_);
        for (auto& seat : seats_) {
            tryErrand(*seat, {"sign in", [](Hands&) {}});
        }
    }

    Seat& anySeat() { return *seats_.at(random_.between(0, 1)); }

    // The monkey may have spoilt what the visit needs. In a new town it must work.
    void tour(const Errand& visit) {
        const auto arrives = [&] {
            // Looks the phone up on each call, since foundTown() replaces the seats between the
            // two attempts.
            const Phone& phone = seats_[0]->phone();
            return tryErrand(*seats_[0], visit) && (phone.scene() == visit.name || phone.overlay() == visit.name);
        };
        if (!arrives()) {
            foundTown();
            if (!arrives())
                throw Fault(fmt::format("'{}' was not reached: {}", visit.name, seats_[0]->phone().summary()));
        }
        // The first step is enough as a rule, because step() records the scene and overlay before
        // the monkey acts.
        do {
            step(*seats_[0]);
        } while (!reached_.contains(visit.name));
        bout(*seats_[0], random_.between(20, 60));
    }

    // The order matters. Calm comes first so that new requests neither fail nor linger, then
    // hurry() brings in the old ones. letGo() wakes the app and lifts the fingers, without which
    // goHome() could not work the screen.
    void calmDown(Seat& seat) {
        seat.isCalm = true;
        seat.network.hurry();
        seat.monkey.letGo(seat.phone());
        goHome(seat.phone());
        seat.checkRounds();
    }

    /// One that may be cut short leaves the monkey in the middle of things.
    bool tryErrand(Seat& seat, const Errand& errand, bool mayBeCutShort = false) {
        note(seat, errand.name);
        Phone& phone = seat.phone();
        errand.arrange(*town_, seat.owner);
        calmDown(seat);
        // The callback checks the invariants during the errand and may end it by throwing the same
        // DriverError as a step that does not fit. A Fault is not caught below and ends the run.
        Hands hands(phone, seat.owner, [&] {
            checkInvariants(phone);
            if (mayBeCutShort && oneIn(random_, 8)) throw DriverError("cut short");
        });
        try {
            signIn(hands);
            // A new main menu, scrolled to its top.
            hands.tap("images/history.png").back().closeAlerts();
            errand.walk(hands);
            return true;
        } catch (const DriverError& error) {
            note(seat, error.what());
            return false;
        }
    }

    // The favourite takes about five steps in six: two thirds directly and half of the remaining
    // third. Each seat's network is calm or not for the whole bout.
    void bout(Seat& favourite, int events) {
        for (auto& seat : seats_) {
            seat->isCalm = oneIn(random_, 4);
        }
        for (int event = 0; event < events; ++event) {
            step(oneIn(random_, 3) ? anySeat() : favourite);
            if (oneIn(random_, 50)) letOthersAct();
        }
    }

    void step(Seat& seat) {
        Phone& phone = seat.phone();
        reached_.insert({phone.scene(), phone.overlay()});
        ++events_;
        const Millis before = phone.platform().clock.now();
        seat.network.tick();
        note(seat, seat.monkey.act(phone));
        checkInvariants(phone);
        passTime(phone.platform().clock.now() - before);

        const bool quits = phone.platform().exitRequested();
        // Besides a requested exit, one step in 500 kills the app without an Exit event, so it
        // must cope with what it had saved by then.
        if (!quits && !oneIn(random_, 500)) return;
        if (quits) phone.system(SystemEvent::Exit);
        // The new phone starts at the server's time, including hours that passed only there.
        seat.launch(firstEpoch + now_ / 1s);
        note(seat, "launch");
    }

    // Advances the server in whole seconds without losing fractions. From 1700 ms, a step of 400
    // ms reaches 2100 ms and gives 2 - 1 = 1 second; rounding each step alone would give 0 every
    // time.
    void passTime(Millis time) {
        town_->world.server().advanceClock(std::chrono::seconds((now_ + time) / 1s - now_ / 1s));
        now_ += time;
    }

    void letOthersAct() {
        const Account& other = oneIn(random_, 2) ? town_->carol : town_->dave;
        const Account& player = anySeat().owner;
        switch (random_.between(0, 9)) {
        case 0:
            return other.challenge(player);
        case 1:
            other.accept(player);
            return;
        case 2:
            return other.write(player, "Hello");
        case 3:
            // Idle matches are lost after three days.
            return passTime(std::chrono::hours(random_.between(0, oneIn(random_, 10) ? 80 : 2)));
        default:
            // The upper limit grows with the run, from 6 at the start to 10 once 2000 events have
            // passed.
            return other.play(std::to_string(random_.between(1, 6 + events_ / 500)));
        }
    }

    void note(Seat& seat, std::string_view what) {
        constexpr std::size_t kept = 25;
        const Phone& phone = seat.phone();
        trail_.push_back(fmt::format("{} {}: {} > {} {}{}", events_, seat.owner.name(), what, phone.scene(),
                                     phone.overlay(), phone.alert() ? " [" + phone.alert()->title + ']' : ""));
        if (trail_.size() > kept) trail_.pop_front();
        // Mixes in each line as it is written, so the result covers the whole run and not just the
        // lines kept. Overflow wraps, as the type is unsigned.
        fingerprint_ = 31 * fingerprint_ + std::hash<std::string>()(trail_.back());
    }

    Random random_;
    std::optional<Town> town_;
    std::array<std::unique_ptr<Seat>, 2> seats_;
    Millis now_{};
    int events_ = 0;
    std::set<std::string, std::less<>> reached_;
    std::deque<std::string> trail_;
    std::size_t fingerprint_ = 0;
};

TEST(Endurance, AMonkeyBreaksNothing) {
    forEachSeed([](int seed) {
        // Lives outside the try block, so that its trail can still be read after a throw.
        Rampage rampage(seed);
        try {
            rampage.run(fromEnvironment("QUIBBIX_EVENTS", 2000));
            fmt::print("{} events, fingerprint {:x}\n", rampage.events(), rampage.fingerprint());
        } catch (const std::exception& fault) {
            ADD_FAILURE() << "QUIBBIX_SEED=" << seed << ": " << fault.what() << "\nafter\n" << rampage.trail();
        }
    });
}

}  // namespace
}  // namespace quibbix::endurance
