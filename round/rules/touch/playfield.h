#pragma once

#include <optional>

#include "platform/core/geometry.h"
#include "round/rules/board/place.h"

namespace quibbix::round {

/// Where the board and the rack lie on the screen. The board pans and zooms, and always covers its view.
class Playfield {
public:
    static constexpr float gap = 1.5F;
    static constexpr float highestScale = 4;

    explicit Playfield(Rect screen);

    float tileSize() const { return pitch_ - gap; }
    float gridExtent(Grid grid) const { return widthOf(grid) * pitch_; }

    /// What the board is clipped to.
    Rect boardView() const { return view_; }
    Rect rackBox() const;

    /// A cell's centre within its grid's group, which is drawn at `originOf` and `scaleOf`.
    Point cellPosition(Place place) const;
    Point originOf(Grid grid) const;
    float scaleOf(Grid grid) const { return grid == Grid::Board ? scale_ : 1; }

    /// A cell's centre on the screen.
    Point screenPosition(Place place) const;
    Cell cellAt(Point point, Grid grid) const;

    /// Goes by the height alone. Nothing in the slit between the board's view and the rack.
    std::optional<Grid> areaAt(Point point) const;

    Point boardCentre() const { return centre_; }

    /// Does nothing if the scale is too high, or too low to cover the view. The centre gives way as far as it must.
    void zoom(float scale, Point centre);

    /// Zooms by a factor, or as far as it can, keeping what lies under the point there.
    void zoomAbout(Point point, float factor);
    void pan(Point offset) { zoom(scale_, centre_ + offset); }

private:
    float lowestScale() const;

    float pitch_;
    Rect view_;
    Point centre_;
    float scale_ = 1.1F;
};

}  // namespace quibbix::round
