/*
 * Lays out the board and the rack on the screen and converts between cells and screen points. Cell
 * positions are first worked out unscaled around a grid's middle, then scaled and shifted by that
 * grid's origin; cellAt runs the same steps backwards. Zooming changes the board's scale and
 * centre together, so that the board keeps covering its view.
 */
#include "round/rules/touch/playfield.h"

#include <cmath>

namespace quibbix::round {
namespace {

Rect boardViewOn(Rect screen) {
    // A 600 by 800 screen has ratio 0.75 and gives the board 504 of its height; 375 by 667 gives
    // it about 467.
    const float share = screen.width / screen.height > 0.65F ? 0.63F : 0.7F;
    return {screen.x, screen.y, screen.width, share * screen.height};
}

/// The nearest centre at which a side reaching `half` each way covers `low` to `high`.
float covering(float centre, float half, float low, float high) {
    // With a half of 200 over 0 to 300, a centre of 250 becomes 200 and 50 becomes 100. Half must
    // be at least half the range, or both sides can't be covered.
    return std::max(std::min(centre, low + half), high - half);
}

}  // namespace

Playfield::Playfield(Rect screen)
    : pitch_(screen.width / widthOf(Grid::Rack)), view_(boardViewOn(screen)), centre_(view_.centre()) {}

Rect Playfield::rackBox() const {
    const Point centre{view_.centre().x, view_.bottom() + 3 + tileSize()};
    return Rect::around(centre, {gridExtent(Grid::Rack) - gap, heightOf(Grid::Rack) * pitch_ - gap});
}

Point Playfield::cellPosition(Place place) const {
    // The same start serves columns and rows, so a grid that isn't square is off centre
    // vertically; originOf makes up for it with the middle of its corner cells.
    const float first = tileSize() / 2 - gridExtent(place.grid) / 2;
    return {first + (place.cell.col - 1) * pitch_, first + (place.cell.row - 1) * pitch_};
}

Point Playfield::originOf(Grid grid) const {
    const Point middle = (cellPosition({grid, {1, 1}}) + cellPosition({grid, {widthOf(grid), heightOf(grid)}})) / 2;
    return (grid == Grid::Board ? centre_ : rackBox().centre()) - middle * scaleOf(grid);
}

Point Playfield::screenPosition(Place place) const {
    return originOf(place.grid) + cellPosition(place) * scaleOf(place.grid);
}

Cell Playfield::cellAt(Point point, Grid grid) const {
    const Point local = (point - originOf(grid)) / scaleOf(grid);
    const auto count = [&](float along) {
        // Floor, not a plain cast, keeps points just before the first cell at 0 instead of 1.
        return static_cast<int>(std::floor((along + gridExtent(grid) / 2) / pitch_)) + 1;
    };
    return {count(local.x), count(local.y)};
}

std::optional<Grid> Playfield::areaAt(Point point) const {
    // Only the height counts. The strip between board and rack belongs to neither, and all below
    // the rack's top is rack.
    if (point.y >= view_.y && point.y <= view_.bottom()) return Grid::Board;
    if (point.y >= rackBox().y) return Grid::Rack;
    return std::nullopt;
}

void Playfield::zoom(float scale, Point centre) {
    // A scale out of range leaves the centre alone too.
    if (scale < lowestScale() || scale > highestScale) return;
    const float half = scale * gridExtent(Grid::Board) / 2;
    scale_ = scale;
    centre_ = {covering(centre.x, half, view_.x, view_.right()), covering(centre.y, half, view_.y, view_.bottom())};
}

void Playfield::zoomAbout(Point point, float factor) {
    const float scale = std::clamp(scale_ * factor, lowestScale(), highestScale);
    // Uses the old scale_, which zoom then replaces. Growing from 1 to 1.5 moves a centre 100 from
    // the point to 150, so the point stays put.
    zoom(scale, point + (centre_ - point) * (scale / scale_));
}

float Playfield::lowestScale() const {
    // The longer side of the view decides, so the board can cover both.
    return std::max(view_.width, view_.height) / gridExtent(Grid::Board);
}

}  // namespace quibbix::round
