/*
 * Draws a list that starts with a bar of the points earned and goes on with the goals in the order
 * of achievementsTable. The constructor adds up the points. readGoals then takes a copy of the
 * goal flags and announces the rows, and each row drawn later passes through onRowRenderLeft,
 * which picks the bar or a goal.
 */
#include "stats/statistics/goals_table.h"

#include <fmt/core.h>

#include "app/ui/controls.h"
#include "stats/totals/shaded_flag.h"

namespace quibbix::stats {
namespace {

// Row 0 is the bar, so the goal at index 4 of the table is in row 5.
constexpr std::size_t rowTotal = 1 + achievementsTable.size();
constexpr float rowHeight = 80;
constexpr float padding = 10;
constexpr Size iconSize{60, 60};
constexpr Size shareSize{0.3F * rowHeight, 0.3F * rowHeight};

// A goal that counts in any mode gets no second line; the others name their mode there.
std::string describeGoal(const App& app, const AchievementRow& goal) {
    std::string text = fmt::format("{} ({})\n", goal.description, goal.points);
    if (goal.mode == GoalMode::Any) return text;
    return fmt::format("{}({})", text, goal.mode == GoalMode::Normal ? app.tr("Normal mode") : app.tr("Special mode"));
}

}  // namespace

GoalsTable::GoalsTable(Stage& stage, App& app, const Rect& box)
    : TableView(stage, box, [this](Node& row, std::size_t index) { onRowRenderLeft(row, index); }), app_(app) {
    for (const AchievementRow& goal : achievementsTable) {
        totalPoints_ += goal.points;
        if (app.state.goalArray.reached(goal.goal)) earnedPoints_ += goal.points;
    }
}

void GoalsTable::readGoals() {
    // The copy comes before setRows, because drawing a goal's row reads goals_.
    goals_ = app_.state.goalArray;
    setRows(rowTotal, rowHeight);
}

void GoalsTable::onRowRenderLeft(Node& row, std::size_t index) {
    addRowBackground(row, rowPosition(index, rowTotal));
    index == 0 ? drawProgress(row) : drawGoal(row, achievementsTable[index - 1]);
}

void GoalsTable::drawProgress(Node& row) const {
    constexpr std::string_view image = "achievements/bar.png";
    const Point middle = row.localBox().centre();
    // The bar stands on the row's middle line: in a row 80 high it is 24 high, from 16 to 40. The
    // figures start 4 below it.
    const Rect bar = Rect::around(middle, {0.9F * row.size().width, 0.3F * rowHeight}, anchor::bottom);
    // The casts avoid a whole-number division: 30 of 120 points on a bar 300 wide give 75.
    const float earned = bar.width * static_cast<float>(earnedPoints_) / static_cast<float>(totalPoints_);
    row.add<Image>(image, bar);
    row.add<Image>(image, bar).setTint(shade);
    // The untinted picture keeps the full bar's width inside the narrower container, so it is not
    // squeezed to the earned part.
    row.add<Container>(Rect{bar.x, bar.y, earned, bar.height}).add<Image>(image, Rect{0, 0, bar.width, bar.height});
    row.add<Text>(
        fmt::format("{}/{}", earnedPoints_, totalPoints_), middle + Point{0, 4},
        TextStyle{.size = 0.3F * rowHeight, .weight = Weight::Bold, .colour = colour::black, .anchor = anchor::top});
}

void GoalsTable::drawGoal(Node& row, const AchievementRow& goal) {
    const Rect room = row.localBox().inset(padding, padding);
    const bool reached = goals_.reached(goal.goal);
    const Rect icon = Rect::around(room.point(anchor::left), iconSize, anchor::left);
    row.add<Image>(reached ? goal.image : "achievements/empty.png", icon);

    const Point corner{icon.right() + padding, room.y + 2};
    TextStyle style{.size = textSize_M, .weight = Weight::SemiBold, .colour = colour::black, .anchor = anchor::topLeft};
    style.maxWidth = room.right() - corner.x;
    // The title's box is read back, so the description starts 2 below it whatever height the title
    // takes.
    const Rect title = row.add<Text>(std::string(goal.title), corner, style).box();
    style.size = textSize_S;
    style.weight = Weight::Regular;
    style.colour = colour::black.faded(0.7F);
    row.add<Text>(describeGoal(app_, goal), Point{corner.x, title.bottom() + 2}, style);

    if (!reached || !app_.state.hasSocialSession()) return;
    const Rect share = Rect::around({room.right(), rowHeight - padding / 2}, shareSize, anchor::bottomRight);
    // The handler outlives this call. It may hold goal by reference because that is an entry of
    // achievementsTable, not a local copy.
    addImageButton(row, share, "images/fbLogo.png",
                   [this, &goal] { app_.facebookFunction.fbGoalPost(goalPost(app_, goal)); });
}

}  // namespace quibbix::stats
