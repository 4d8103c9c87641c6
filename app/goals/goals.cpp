/*
 * Asks the server for the account's goals and queues an alert for each one newly reached. Both
 * public requests go through `requestGoals`, whose reply handler parses the flags into
 * `goalArray`, compares them with the previous ones in `tempGoalArray`, and then makes them the
 * next baseline.
 */
#include "app/goals/goals.h"

#include "app/goals/alert_queue.h"

namespace quibbix {
namespace {

// A shorter baseline, as after a login, would make every old goal look new.
constexpr std::size_t shortestBaseline = 25;

// Skips all that precedes the first 0 or 1 and stops at the first other character after it:
// "ok:101;1" gives three flags, on, off, on. Without such a digit the search yields npos, which
// fails the size test, and the flags stay empty.
GoalFlags parseGoalString(std::string_view reply) {
    GoalFlags goals;
    for (auto at = reply.find_first_of("01"); at < reply.size() && (reply[at] == '0' || reply[at] == '1'); ++at) {
        goals.flags.push_back(reply[at] == '1');
    }
    return goals;
}

void announceNewGoals(App& app) {
    State& state = app.state;
    if (state.tempGoalArray.flags.size() < shortestBaseline) return;
    // Goals count from 1, so the size itself is the last goal.
    for (int goal = 1; goal <= std::ssize(state.goalArray.flags); ++goal) {
        if (!state.goalArray.reached(goal) || state.tempGoalArray.reached(goal)) continue;
        const AchievementRow* const row = uniqueAchievementTable(goal);
        if (!row) continue;
        state.alertQueue.push_back({app.tr("Goal accomplished"),
                                    app.tr("You accomplished the goal '").append(row->description) +
                                        app.tr("'\nCongratulations!\nCheck the goals in the statistics area!"),
                                    goalPost(app, *row)});
    }
}

void requestGoals(App& app, const Form& extra) {
    const auto onReply = [&app, user = app.state.currentUser](const Reply& reply) {
        // "Error 501" is no goal string, and another account's goals are not this one's.
        if (reply.isErrorPage() || user != app.state.currentUser) return;
        app.state.goalArray = parseGoalString(reply.text);
        // Leaves before the baseline is touched, so an unreadable reply cannot make old goals look
        // new next time.
        if (app.state.goalArray.flags.empty()) return;
        announceNewGoals(app);
        popAlertsSoon(app);
        // Has to come after `announceNewGoals`: with both arrays equal, no goal would count as
        // new.
        app.state.tempGoalArray = app.state.goalArray;
    };
    app.server.post("set_goal_done.php", app.server.signedForm(extra), onReply, {.tracked = true, .quiet = true});
}

}  // namespace

void getGoalArray(App& app) {
    requestGoals(app, {});
}

void setGoalFinished(App& app, int goal) {
    requestGoals(app, {{"goalNum", goal}});
}

SharedPost goalPost(const App& app, const AchievementRow& goal) {
    return {app.tr("Finally I accomplished the goal '").append(goal.description) + app.tr("' in Quibbix!!!"),
            std::string(goal.image)};
}

}  // namespace quibbix
