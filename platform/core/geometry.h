/*
 * Provides the value types of screen layout: points, sizes and boxes, with y growing downwards.
 * Anchors link them: `Rect::point` turns a fraction of a box into coordinates, and `Rect::around`
 * goes the other way, placing a box so that its anchor meets a given point.
 */
#pragma once

#include <algorithm>

namespace quibbix {

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    // Compares floats exactly, so results of different sums may differ by rounding.
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr Size operator*(Size size, float factor) { return {size.width * factor, size.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// Points of a box, as fractions of its width and height.
namespace anchor {
inline constexpr Point topLeft{0, 0};
inline constexpr Point top{0.5F, 0};
inline constexpr Point topRight{1, 0};
inline constexpr Point left{0, 0.5F};
inline constexpr Point centre{0.5F, 0.5F};
inline constexpr Point right{1, 0.5F};
inline constexpr Point bottomLeft{0, 1};
inline constexpr Point bottom{0.5F, 1};
inline constexpr Point bottomRight{1, 1};
}  // namespace anchor

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// The box of that size whose `anchor` lies at `point`.
    static constexpr Rect around(Point point, Size size, Point anchor = anchor::centre) {
        // An 80 by 30 box with its `right` anchor at (100, 50) gets x = 100 - 80 = 20 and y = 50 -
        // 15 = 35.
        return {point.x - anchor.x * size.width, point.y - anchor.y * size.height, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point point(Point anchor) const { return {x + anchor.x * width, y + anchor.y * height}; }
    constexpr Point centre() const { return point(anchor::centre); }
    // Negative sizes count as empty too, since `inset` and `intersection` can produce them.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the box, the right and bottom ones don't, so boxes side by
    // side don't both claim a point on their shared edge.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // The centre stays put. Negative arguments enlarge the box, and large ones turn it inside out:
    // a width of 10 with `dx` 6 becomes -2.
    constexpr Rect inset(float dx, float dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }

    // Boxes that lie apart give a negative size, not zero: spans 0 to 10 and 15 to 20 give a width
    // of 10 - 15 = -5. `empty()` tells whether they overlap.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace quibbix
