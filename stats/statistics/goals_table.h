#pragma once

#include "app/goals/goals.h"
#include "platform/widgets/table_view.h"

namespace quibbix::stats {

/// The points earned, and then every goal.
class GoalsTable : public TableView {
public:
    GoalsTable(Stage& stage, App& app, const Rect& box);

    /// The rows keep to what this finds, so that a reply never changes half of a list that is being read.
    void readGoals();

private:
    void onRowRenderLeft(Node& row, std::size_t index);
    void drawProgress(Node& row) const;
    void drawGoal(Node& row, const AchievementRow& goal);

    App& app_;
    GoalFlags goals_;
    int earnedPoints_ = 0;
    int totalPoints_ = 0;
};

}  // namespace quibbix::stats
