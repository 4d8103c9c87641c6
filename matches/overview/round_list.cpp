#include "matches/overview/round_list.h"

namespace quibbix::matches {

void RoundList::show(std::size_t rounds, const DrawBar& drawBar) {
    const Size rowSize{size().width, size().height / 5.5F};
    const Rect bar = Rect::around({rowSize.width / 2, rowSize.height}, {barWidth_, rowSize.height / 2}, anchor::bottom);
    const TextStyle caption{
        .size = textSize_S, .weight = Weight::SemiBold, .colour = colour::pale, .anchor = anchor::bottom};

    content().clear();
    // A low spacer leaves room for five whole rounds, and for the name of a sixth to show that the list goes on.
    float top = 0.04F * rowSize.height;
    for (std::size_t index = 0; index < rounds; ++index, top += rowSize.height) {
        Node& row = content().add(Rect::around({0, top}, rowSize, anchor::topLeft));
        row.add<Text>(app_.tr("Round ") + std::to_string(index + 1),
                      bar.point(anchor::top) - Point{0, bar.height / 4 - 2}, caption);
        drawBar(row, bar, index);
    }
    setContentHeight(top + bar.height / 4);
}

}  // namespace quibbix::matches
