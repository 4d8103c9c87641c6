/*
 * Opening the overlay downloads one chart per word list and one for all lists, then shows a single
 * one of them. `fetchChart` scales a series and turns it into a request for the cache, and
 * `select` swaps the visible chart and rebuilds the row of choices. The cache is owned elsewhere,
 * so the charts are hidden when the overlay leaves and destroyed at the next opening.
 */
#include "stats/charts/chart_overlay.h"

#include <cmath>

#include "app/ui/controls.h"
#include "stats/charts/scaled_series.h"
#include "stats/score_bar/score_bar.h"
#include "stats/totals/shaded_flag.h"

namespace quibbix::stats {
namespace {

// The selected button takes the plain image while pressed, so that a press still shows as a
// change.
ButtonStyle allButtonStyle(bool selected) {
    ButtonStyle style = selected ? chosenButtonStyle() : buttonStyle();
    if (selected) {
        style.pressedImage = buttonStyle().image;
        style.pressedLabelColour = colour::white;
    }
    return style;
}

}  // namespace

ChartOverlay::ChartOverlay(App& app, ChartCache& chartArray)
    : ModalOverlay(app, &State::isShowingOverlay), chartArray_(chartArray) {
    view().add<Image>(boxBackground, layout.screen);
    noChart_ =
        &view().add<Text>(tr("No graph avaiable"), layout.centre,
                          TextStyle{.size = textSize_L, .colour = colour::pale, .maxWidth = 0.9F * layout.width});
    choices_ = &view().add();
    addButton(view(), layout.backButton(), tr("Back"), [this] { onBack(); });
}

void ChartOverlay::onOpen(const SceneParams& params) {
    // Besides dropping the old charts, this lets the service be asked again after an earlier
    // timeout.
    chartArray_.clear();
    if (const auto* const graphData = params.as<GraphData>()) {
        const auto fetchList = [&](WordList list) {
            fetchChart(*graphData, entryOf(list).key, entryOf(list).language);
        };
        fetchList(WordList::Sowpods);
        fetchList(WordList::SaolNonStrict);
        fetchChart(*graphData, allLists, "All");
        fetchList(WordList::NsfOrdlisten);
    }
    // Runs without `GraphData` too: the cache is then empty, and the text for a missing chart
    // appears.
    select(allLists);
}

void ChartOverlay::onDestroy() {
    showScoreBar(app);
}

void ChartOverlay::fetchChart(const GraphData& graphData, std::string_view key, TextKey name) {
    const auto series = graphData.find(key);
    const auto scaled = series == graphData.end() ? std::nullopt : scaleSeries(series->second);
    // No request goes out for a list without a usable series. Its choice stays in the row and
    // leads to the text instead.
    if (!scaled) return;
    const float flagsBottom = layout.margin + buttonHeight_M;
    // The chart fills the space between the flags and the back button, with one margin above and
    // one below. `y` is its top edge, which is why the request is made with `anchorY` 0.
    const ChartFrame frame{.data = scaled->data,
                           .width = std::floor(layout.width),
                           .height = std::floor(layout.backButton().y - flagsBottom - 2 * layout.margin),
                           .x = layout.centre.x,
                           .y = std::floor(flagsBottom + layout.margin)};
    const ChartLook look{.title = tr("Average score/round") + " - " + tr(name),
                         .legendPosition = "b",
                         .margins = {20, 0, 0, 20},
                         .dataColours = "008000"};
    chartArray_.fetch(
        key, newLine({.frame = frame, .look = look, .anchorY = 0, .max = scaled->max, .axis = "y", .axisLabels = "1"}));
}

void ChartOverlay::select(std::string_view key) {
    noChart_->setVisible(!chartArray_.showOnly(key));
    choices_->clear();
    Rect flag = layout.corner(anchor::topLeft, buttonHeight_M);
    for (const WordListEntry& entry : wordListsList) {
        if (!entry.listed) continue;
        // The tap handler keeps a reference to `entry`, so `wordListsList` must outlive the
        // button.
        addFlag(*choices_, flag, entry, entry.key != key, [this, &entry] { select(entry.key); });
        flag.x += flag.width + layout.margin;
    }
    const Rect all =
        Rect::around({layout.width - layout.margin, flag.y}, {buttonWidth_S, buttonHeight_M}, anchor::topRight);
    choices_->add<Button>(all, allButtonStyle(key == allLists), tr("All"), [this] { select(allLists); });
}

}  // namespace quibbix::stats
