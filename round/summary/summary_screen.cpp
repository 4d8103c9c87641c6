/*
 * Takes the result of a round, marks the goals it reached and lists how its points add up to the
 * final score. onWillShow must store the result before build and leave read it. An online round
 * then returns to the overview with a FinishedRound, an offline one to the launcher.
 */
#include "round/summary/summary_screen.h"

#include "app/goals/goals.h"
#include "app/ui/controls.h"
#include "round/rules/result/summary.h"
#include "round/summary/way_back.h"

namespace quibbix::round {
namespace {

constexpr float rowHeight = 35;

void addPointsRow(Node& parent, const Rect& row, std::string label, int points, TextStyle style) {
    TextStyle figure = style;
    figure.weight = Weight::Bold;
    figure.anchor = anchor::right;
    // The figure is placed first, because the label may only fill the room left of it. In a row
    // from x = 45 to 315 with a figure 30 wide, value.x is 285 and the label gets 240.
    const Rect value = parent.add<Text>(std::to_string(points) + "p", row.point(anchor::right), figure).box();

    style.anchor = anchor::left;
    style.maxWidth = value.x - row.x;
    parent.add<Text>(std::move(label), row.point(anchor::left), style);
}

}  // namespace

void SummaryScreen::onWillShow(const SceneParams& params) {
    const auto* result = params.as<RoundResult>();
    // Without a result in the parameters an empty one is used, so nothing is left over from a
    // round shown before.
    result_ = result ? *result : RoundResult{};
    for (const int goal : goalsReached(result_)) {
        setGoalFinished(app, goal);
    }
    build();
}

void SummaryScreen::build() {
    constexpr float titleHeight = 48;
    const float top = 0.12F * layout.height;

    // Removes what an earlier build left, so that rows do not pile up when the screen is shown
    // again.
    view().clear();
    addUnderline(view(), top);
    view().add<Text>(tr("Score"), Point{layout.centre.x, top + titleHeight / 2},
                     TextStyle{.size = textSize_L, .weight = Weight::Bold, .colour = colour::accent});
    addUnderline(view(), top + titleHeight);
    addRows(top + titleHeight + 4 * layout.margin);
    addButton(view(), layout.centredAbove(0.92F * layout.height, layout.largeButton()), tr("Continue"),
              [this] { leave(); });
}

void SummaryScreen::addRows(float top) {
    const auto nextRow = [&] {
        // Hands out the current top and moves it on by 35, so a list that begins at 200 has rows
        // at 200, 235 and 270. Each call uses up a row.
        return layout.centredBelow(std::exchange(top, top + rowHeight), {0.75F * layout.width, rowHeight});
    };
    const auto addRow = [&](TextKey label, int points, const TextStyle& style = {.size = 14}) {
        addPointsRow(view(), nextRow(), tr(label), points, style);
    };
    const Summary summary = summaryOf(result_);

    addRow("Green letters: ", summary.greenLetters);
    addRow("Red letters: ", summary.redLetters);
    addRow("Word 6+ letters [10p]: ", summary.longWords);
    addRow("Bingo: ", summary.bingo);
    addRow(result_.isSpecial ? TextKey("Bingo time left [1p*s]: ") : TextKey("Bingo time left [2p*s]: "),
           summary.timeLeft);
    view().add<Image>("images/line2.png", nextRow().inset(0, (rowHeight - 1) / 2));
    addRow("Final score: ", summary.finalScore, {.size = textSize_M, .weight = Weight::Bold, .colour = colour::accent});
}

void SummaryScreen::leave() {
    if (!result_.online) return returnToLauncher(app);

    returnToOverview(app, FinishedRound{.score = summaryOf(result_).finalScore,
                                        .roundNum = result_.online->roundNum,
                                        .gameId = result_.online->gameId,
                                        .isOpponent = result_.online->isOpponent,
                                        .isBingo = result_.isBingo,
                                        .diceArray = result_.diceArray});
}

}  // namespace quibbix::round
