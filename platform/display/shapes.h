/*
 * Draws plain shapes by handing their colour and measures, faded and scaled by the placement, to
 * the graphics.
 */
#pragma once

#include "platform/display/node.h"

namespace quibbix {

class Rectangle : public Node {
public:
    Rectangle(Stage& stage, const Rect& box, Colour colour, float cornerRadius = 0)
        : Node(stage, box), colour_(colour), cornerRadius_(cornerRadius) {}

    void setColour(Colour colour) { change(colour_, colour); }

    void draw(Graphics& graphics, const Placement& placement) const override {
        graphics.fill(placement.box, colour_.faded(placement.alpha), cornerRadius_ * placement.scale);
    }

private:
    Colour colour_;
    float cornerRadius_;
};

/// Its position is its centre.
class Circle : public Rectangle {
public:
    Circle(Stage& stage, Point centre, float radius, Colour colour)
        : Rectangle(stage, {centre.x, centre.y, 2 * radius, 2 * radius}, colour, radius) {
        // The box was given the centre as its position, which holds only with this anchor. The
        // corner radius is half the side, which rounds the square into a circle.
        setAnchor(anchor::centre);
    }
};

class Line : public Node {
public:
    // The width is added to both sides so that a level line still has an area: from (0, 0) to
    // (100, 0) at width 2 the box is 102 by 2. The stage skips nodes with an empty box. The ends
    // are kept relative to the position, so the line moves with its node.
    Line(Stage& stage, Point from, Point to, Colour colour, float width = 1)
        : Node(stage,
               Rect::around((from + to) / 2, {std::abs(to.x - from.x) + width, std::abs(to.y - from.y) + width})),
          from_(from - position()),
          to_(to - position()),
          colour_(colour),
          width_(width) {}

    void draw(Graphics& graphics, const Placement& placement) const override {
        graphics.drawLine(placement.toScreen(from_), placement.toScreen(to_), width_ * placement.scale,
                          colour_.faded(placement.alpha));
    }

private:
    Point from_;
    Point to_;
    Colour colour_;
    float width_;
};

}  // namespace quibbix
