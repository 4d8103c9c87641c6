#pragma once

#include "app/ui/layout.h"

namespace quibbix::matches {

/// Where the two overviews have the things that they both have.
struct OverviewLayout {
    explicit constexpr OverviewLayout(const Layout& layout)
        : head{0.1F * layout.width, 0, 0.8F * layout.width, 140},
          back(layout.backButton()),
          action(layout.centredAbove(back.y - 2 * layout.margin, {0.56F * layout.width, buttonHeight_L})),
          list{0, head.bottom() + 2, layout.width, action.y - layout.margin - head.bottom() - 2} {}

    Rect head;  ///< As wide as the bars.
    Rect back;
    Rect action;
    Rect list;

    /// An icon's place at the left or right end of the row that `button` is in.
    constexpr Rect iconBeside(const Rect& button, Point side) const {
        return Rect::around({head.point(side).x, button.centre().y}, {30, 30});
    }
};

}  // namespace quibbix::matches
