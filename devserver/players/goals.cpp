#include "devserver/accounts/users.h"
#include "devserver/players/totals.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

constexpr int lastGoal = 39;

struct Step {
    std::int64_t least;
    int goal;
};

/// Goals for ever larger values of one figure.
struct Ladder {
    std::int64_t figure;
    std::vector<Step> steps;
};

std::int64_t bestRound(Database& db, Id user, Mode mode) {
    return db.number("SELECT max(points) FROM scores WHERE user = ? AND special = ?", {user, mode == Mode::Special});
}

/// How many games of that length the user won every round of, against players who did not give up.
std::int64_t sweeps(Database& db, Id user, int numRounds) {
    return db.number(
        R"(SELECT count(*) FROM results WHERE user = ?1 AND numRounds = ?2 AND outcome = 'won' AND total NOT NULL
                        AND NOT EXISTS (SELECT * FROM plays own JOIN plays other USING (game, round)
                                        WHERE game = results.game AND own.user = ?1 AND other.user != ?1
                                        AND (other.points >= own.points OR other.layout IS NULL)))",
        {user, numRounds});
}

/// The goals that the phone does not report: it only knows of time left and of long words.
std::vector<Ladder> laddersOf(Database& db, Id user) {
    const Row any = totalsOf(db, user, Mode::Any);
    const Row normal = totalsOf(db, user, Mode::Normal);
    const Row special = totalsOf(db, user, Mode::Special);
    // A place counts only once it has been played for.
    const bool ranked = any.number("Wins") + any.number("Losses") + any.number("Draws") > 0;
    const std::int64_t place = db.number("SELECT GlobalPlace FROM profiles WHERE UserId = ?", {user});
    return {
        {normal.number("Bingo"), {{1, 1}, {10, 2}, {100, 3}}},
        {special.number("Bingo"), {{5, 28}, {20, 29}, {100, 30}}},
        {normal.number("TotalPoints"), {{1'000, 5}, {10'000, 9}, {100'000, 10}}},
        {special.number("TotalPoints"), {{5'000, 31}, {50'000, 32}, {500'000, 33}}},
        {any.number("PlayedRounds"), {{100, 6}, {500, 11}, {1'000, 7}}},
        {bestRound(db, user, Mode::Normal), {{100, 22}, {120, 23}, {150, 24}}},
        {bestRound(db, user, Mode::Special), {{200, 37}, {400, 38}, {600, 39}}},
        {any.number("Draws"), {{1, 4}}},
        {db.number("SELECT count(*) FROM scores WHERE user = ? AND points = 0", {user}), {{1, 21}}},
        {sweeps(db, user, 3), {{1, 18}}},
        {sweeps(db, user, 5), {{1, 19}}},
        {sweeps(db, user, 10), {{1, 20}}},
        {ranked && place == 1, {{1, 26}}},
        {ranked && place <= 10, {{1, 27}}},
    };
}

// The reply is the flags and nothing else: the phone takes the first 0 or 1 in it for goal 1.
Reply setGoalDone(const Call& call) {
    const Id user = authenticate(call);
    const auto award = [&](int goal) {
        call.db.run("INSERT OR IGNORE INTO goals (user, goal) VALUES (?, ?)", {user, goal});
    };
    if (call.form.has("goalNum")) award(call.form.number("goalNum", 1, lastGoal));
    for (const Ladder& ladder : laddersOf(call.db, user)) {
        for (const Step& step : ladder.steps) {
            if (ladder.figure >= step.least) award(step.goal);
        }
    }

    std::string flags(lastGoal, '0');
    for (const std::int64_t goal : call.db.numbers("SELECT goal FROM goals WHERE user = ?", {user})) {
        flags.at(goal - 1) = '1';
    }
    return {flags};
}

}  // namespace

void addGoalRoutes(Routes& routes) {
    routes["POST /php/set_goal_done.php"] = setGoalDone;
}

}  // namespace quibbix::devserver
