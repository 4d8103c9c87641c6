/*
 * Draws the strip at the bottom of the screen: best scores on the left, lost and won games on the
 * right. `showScoreBar` is the way in for other screens; it redraws a loaded bar or opens one
 * where there is room. `updatePic` clears the strip and draws it anew from the current totals, so
 * it may be called as often as they change. The last functions give other screens the loss share
 * and the places that keep clear of the bar.
 */
#include "stats/score_bar/score_bar.h"

#include <array>

#include "app/services/score_bar.h"
#include "platform/display/shapes.h"
#include "stats/totals/figures.h"

namespace quibbix::stats {
namespace {

// The bar has the colours of the dice. Its numbers need them lighter to be read against the dark.
constexpr Colour lossBar = Colour::hex(0xC9473D);
constexpr Colour winBar = Colour::hex(0x2F8F4E);
constexpr Colour lossText = Colour::hex(0xFF7B6E);
constexpr Colour winText = Colour::hex(0x55C27B);
constexpr Colour lineColour = Colour::hex(0x808080).faded(0.6F);

constexpr float headerHeight = 20;

// Decides both where `showScoreBar` may open the bar and where a tap on it does nothing, since
// these scenes count as its home.
bool hasRoomForBar(std::string_view name) {
    return name == scene::statistics || name == scene::profile;
}

void addHeader(Node& parent, const Rect& box, std::string text) {
    parent.add<Text>(
        std::move(text), Point{box.centre().x, headerHeight / 2 + 1},
        TextStyle{.size = textSize_S, .weight = Weight::SemiBold, .colour = colour::accent, .maxWidth = box.width});
}

void addFigure(Node& parent, double value, Point position, Point anchor, float width, Colour colour) {
    parent.add<Text>(
        figure(value), position,
        TextStyle{.size = textSize_M, .weight = Weight::Bold, .colour = colour, .anchor = anchor, .maxWidth = width});
}

}  // namespace

ScoreBar::ScoreBar(App& app)
    : Screen(app),
      strip_(view().add<Rectangle>(layout.centredAbove(layout.height, {layout.width, sbHeight}),
                                   colour::black.faded(0.1F))) {
    strip_.onTap([this] {
        if (!hasRoomForBar(scenes.currentName())) this->app.go(scene::statistics, Effect::SlideUp);
    });
}

// The strip is drawn from the totals at hand before the update is asked for, so it does not stay
// blank meanwhile.
void ScoreBar::onWillShow(const SceneParams& /*params*/) {
    updatePic();
    updateSb(app);
}

void ScoreBar::updatePic() {
    const TotalsRecord totals = state.totData.value_or(TotalsRecord{});
    const float roomForSpinner = 0.07F * layout.width;
    // On a width of 400, the first 28 are left for the spinner, the best scores take 28 to 240,
    // and the games 250 to 390 after their inset.
    const float divide = 0.6F * layout.width;
    strip_.clear();
    drawBestScores({roomForSpinner, 0, divide - roomForSpinner, sbHeight}, totals);
    strip_.add<Line>(Point{divide, 6}, Point{divide, sbHeight - 6}, lineColour);
    drawGames(Rect{divide, 0, layout.width - divide, sbHeight}.inset(10, 0), totals);
}

void ScoreBar::drawBestScores(const Rect& box, const TotalsRecord& totals) {
    const std::array<std::pair<std::string, double>, 3> columns{
        {{tr("3 rounds"), totals.Max3}, {tr("5 rounds"), totals.Max5}, {tr("10 rounds"), totals.Max10}}};
    addHeader(strip_, box, tr("Max score"));
    // The columns end 6 above the strip's lower edge, level with the dividing line.
    Rect column{box.x, headerHeight + 2, box.width / columns.size(), sbHeight - headerHeight - 8};
    for (const auto& [heading, best] : columns) {
        const float textWidth = column.width - 6;
        // Lines stand between columns, so the first column gets none at its left.
        if (column.x > box.x)
            strip_.add<Line>(column.point(anchor::topLeft), column.point(anchor::bottomLeft), lineColour);
        strip_.add<Text>(heading, column.point(anchor::top),
                         TextStyle{.size = 10, .colour = colour::pale, .anchor = anchor::top, .maxWidth = textWidth});
        addFigure(strip_, best, column.point(anchor::bottom), anchor::bottom, textWidth, colour::white);
        column.x += column.width;
    }
}

void ScoreBar::drawGames(const Rect& box, const TotalsRecord& totals) {
    const Rect bar{box.x, sbHeight - 17, box.width, 10};
    const float red = lossShare(totals) * bar.width;
    // At 45% of the bar for either figure, long numbers shrink or stop before they meet in the
    // middle.
    const float textWidth = 0.45F * bar.width;
    addHeader(strip_, box, tr("Total games"));
    addFigure(strip_, totals.Losses, {bar.x, bar.y - 2}, anchor::bottomLeft, textWidth, lossText);
    addFigure(strip_, totals.Wins, {bar.right(), bar.y - 2}, anchor::bottomRight, textWidth, winText);

    // Each colour shows its share of one rounded bar, so the two meet in a straight edge.
    const auto addPart = [&](float from, float to, Colour colour) {
        // The rectangle is moved back by `from`, so both parts draw the same full bar. With a bar
        // of 140 and a loss share of 0.25, the second container starts at 35 and its rectangle at
        // -35, which is the bar's own left end.
        strip_.add<Container>(Rect{bar.x + from, bar.y, to - from, bar.height})
            .add<Rectangle>(Rect{-from, 0, bar.width, bar.height}, colour, bar.height / 2);
    };
    addPart(0, red, lossBar);
    addPart(red, bar.width, winBar);
}

// A loaded bar is redrawn in place, whatever the scene. A new one opens only on a scene with room
// and while no other overlay is up, because the bar is an overlay itself.
void showScoreBar(App& app) {
    SceneManager& scenes = app.scenes;
    if (auto* const bar = scenes.loaded<ScoreBarHooks>(scene::sb)) return bar->updatePic();
    if (scenes.overlayName().empty() && hasRoomForBar(scenes.currentName())) {
        scenes.showOverlay(scene::sb, Modality::TouchesPass, {Effect::SlideRight, 1ms});
    }
}

// Draws are left out: 30 losses and 10 wins give 0.75. With no decided game the bar is split in
// half, which also avoids a division by zero.
float lossShare(const TotalsRecord& totals) {
    const double decided = totals.Wins + totals.Losses;
    return decided > 0 ? static_cast<float>(std::clamp(totals.Losses / decided, 0.0, 1.0)) : 0.5F;
}

// The top edge is level with that of the back button, and the right edge keeps the margin.
Rect sideButtonAboveBar(const Layout& layout) {
    const Point corner{layout.width - layout.margin, layout.backButtonAboveBar().y};
    return Rect::around(corner, {0.9F * buttonWidth_M, buttonHeight_M}, anchor::topRight);
}

// `top` is the lower edge of whatever stands above. The table fills the space from there to the
// back button, less a margin on every side.
Rect tableAboveBar(const Layout& layout, float top) {
    return Rect{0, top, layout.width, layout.backButtonAboveBar().y - top}.inset(layout.margin, layout.margin);
}

}  // namespace quibbix::stats
