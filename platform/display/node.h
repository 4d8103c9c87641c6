#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/core/listeners.h"
#include "platform/display/graphics.h"
#include "platform/input/events.h"

namespace quibbix {

class Stage;

/// Where a node lies on the screen, all its ancestors taken into account.
struct Placement {
    Rect box;
    float scale = 1;
    float alpha = 1;
    Rect clip;

    Point toScreen(Point local) const { return Point{box.x, box.y} + local * scale; }
    Rect toScreen(const Rect& local) const {
        return Rect::around(toScreen(Point{local.x, local.y}), local.size() * scale, anchor::topLeft);
    }
};

/// Something a player can see, as the driver reports it.
struct ScreenItem {
    enum class Kind { Image, Text, Field, Switch };

    Kind kind = Kind::Text;
    std::string name;  ///< The image's path, the text, or the field's placeholder.
    Rect box;
    bool on = false;
    Colour colour;  ///< Of a text; an image's tint.
    Rect shown;     ///< The part of the box that is not clipped away.
};

/// The values to move to; those left out stay.
struct Transition {
    Millis time{};
    std::optional<Point> position;
    std::optional<float> scale;
    std::optional<float> alpha;
    Action onComplete;
};

/// A box in the display tree. Its `position` says where its `anchor` (the top left corner, unless set) lies in its
/// parent, and its children are placed from its top left corner. On its own it is a group and draws nothing.
class Node : public Lifetime {
public:
    using TouchHandler = std::function<bool(const Touch&)>;

    explicit Node(Stage& stage, const Rect& box = {});
    virtual ~Node() = default;

    /// Makes a child in front of the others.
    template <class Child = Node, class... Arguments>
    Child& add(Arguments&&... arguments) {
        auto child = std::make_unique<Child>(stage_, std::forward<Arguments>(arguments)...);
        Child& added = *child;
        adopt(std::move(child));
        return added;
    }

    /// Leaves the tree at once and is destroyed after the running event, so a handler may remove its own node.
    void remove();
    void clear();
    void moveInto(Node& parent);
    void toFront();

    Stage& stage() const { return stage_; }
    Node* parent() const { return parent_; }
    std::span<const std::unique_ptr<Node>> children() const { return children_; }

    Point position() const { return position_; }
    Size size() const { return size_; }
    float scale() const { return scale_; }
    float alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool clips() const { return clips_; }
    Rect localBox() const { return {0, 0, size_.width, size_.height}; }
    /// In the parent's space.
    Rect box() const { return Rect::around(position_, size_ * scale_, anchor_); }
    Rect screenBox() const { return placement().box; }
    Point toLocal(Point onScreen) const;

    void setPosition(Point position) { change(position_, position); }
    void setSize(Size size) { change(size_, size); }
    /// Also the point about which the node scales.
    void setAnchor(Point anchor) { change(anchor_, anchor); }
    /// Makes `box`, at scale 1, the node's box, whatever its anchor.
    void setBox(const Rect& box);
    void setScale(float scale) { change(scale_, scale); }
    void setAlpha(float alpha) { change(alpha_, alpha); }
    void setVisible(bool visible) { change(visible_, visible); }

    /// Takes the place of the node's running transition, whose `onComplete` then never comes.
    void transition(Transition to);
    void stopTransition() { transition_.cancel(); }

    /// Answering true to a touch that begins in the node's box takes that finger until it lifts.
    void onTouch(TouchHandler handler) { touchHandler_ = std::move(handler); }
    /// Takes touches, and acts when one ends inside the box.
    void onTap(Action action);
    /// Takes touches and wheel turns, so that nothing behind gets them.
    void blockTouches();
    /// Sees the touches that descendants have taken. Answering true to a move cancels the touch for the descendant and
    /// gives the rest of it, that move included, to this node's `onTouch`.
    void onIntercept(TouchHandler handler) { interceptor_ = std::move(handler); }
    void onWheel(std::function<void(const Wheel&)> handler) { wheelHandler_ = std::move(handler); }

    Placement placeIn(const Placement& parent) const;
    virtual void draw(Graphics& /*graphics*/, const Placement& /*placement*/) const {}
    virtual std::optional<ScreenItem> describe() const { return std::nullopt; }

protected:
    /// Asks for a new frame.
    void invalidate() const;
    void setClips(bool clips) { change(clips_, clips); }

    template <class Value>
    void change(Value& member, const Value& value) {
        if (member == value) return;
        member = value;
        invalidate();
    }

private:
    friend class TouchRouter;

    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void retire();
    Placement placement() const;

    Stage& stage_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Point position_;
    Size size_;
    Point anchor_;
    float scale_ = 1;
    float alpha_ = 1;
    bool visible_ = true;
    bool clips_ = false;
    Subscription transition_;
    TouchHandler touchHandler_;
    TouchHandler interceptor_;
    std::function<void(const Wheel&)> wheelHandler_;
};

/// A group that shows, and takes touches in, nothing outside its box.
class Container : public Node {
public:
    Container(Stage& stage, const Rect& box) : Node(stage, box) { setClips(true); }
};

}  // namespace quibbix
