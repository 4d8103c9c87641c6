/*
 * Draws two scores as a green and a red share that meet at ownShare, each with its number at the
 * outer end.
 */
#include "matches/overview/two_player/duel_bar.h"

#include "matches/overview/bar_share.h"
#include "platform/display/text.h"

namespace quibbix::matches {

float Duel::ownShare() const {
    // Also avoids dividing by zero when both are 0.
    if (!own || !other || *own + *other == 0) return 0.5F;
    // 30 against 10 gives 0.75.
    return static_cast<float>(*own) / static_cast<float>(*own + *other);
}

void drawDuelBar(Node& parent, const Rect& bar, const Duel& duel, float fontSize) {
    parent.add<BarShare>(bar, 0.F, duel.ownShare(), "images/greenSlide.png");
    parent.add<BarShare>(bar, duel.ownShare(), 1.F, "images/redSlide.png");
    for (const auto& [value, end] : {std::pair(duel.own, anchor::left), std::pair(duel.other, anchor::right)}) {
        // Two labels of at most 0.4 of the bar each cannot meet in the middle.
        parent.add<Text>(
            value ? std::to_string(*value) : "?", bar.inset(10, 0).point(end),
            TextStyle{.size = fontSize, .weight = Weight::Bold, .anchor = end, .maxWidth = 0.4F * bar.width});
    }
}

}  // namespace quibbix::matches
