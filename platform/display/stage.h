#pragma once

#include <memory>
#include <vector>

#include "platform/core/timers.h"
#include "platform/display/node.h"
#include "platform/input/keyboard.h"
#include "platform/input/touch_router.h"
#include "platform/system/shell.h"

namespace quibbix {

/// Back to front.
enum class Layer { Background, Scenes, Overlay, Dialogs, Notices, Alerts };

/// The display tree of one screen, and what its nodes need to live.
class Stage {
public:
    Stage(Size content, Graphics& graphics, Timers& timers, Shell& shell);

    Rect content() const { return root_.localBox(); }
    Node& layer(Layer layer) const { return *root_.children()[static_cast<std::size_t>(layer)]; }

    Graphics& graphics() const { return graphics_; }
    Timers& timers() const { return timers_; }
    Shell& shell() const { return shell_; }
    Keyboard& keyboard() { return keyboard_; }
    TouchRouter& touches() { return touches_; }

    /// What shows where no node covers the content area.
    void setBackgroundColour(Colour colour);

    void invalidate() { dirty_ = true; }
    bool needsDrawing() const { return dirty_; }
    void draw();

    /// The visible items under the alerts, in drawing order.
    std::vector<ScreenItem> items() const;
    std::vector<ScreenItem> items(const Node& layer) const;

    /// Keeps a removed node until no handler can be running in it.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
    void destroyDiscarded();

private:
    Graphics& graphics_;
    Timers& timers_;
    Shell& shell_;
    Keyboard keyboard_;
    Colour background_ = colour::black;
    bool dirty_ = true;
    std::vector<std::unique_ptr<Node>> discarded_;
    Node root_;
    TouchRouter touches_{root_};
};

}  // namespace quibbix
