/*
 * Draws the display tree and lists what can be seen in it. Both use the same walk, so they agree
 * on what is visible and in which order. Removed nodes wait here until they are destroyed
 * together.
 */
#include "platform/display/stage.h"

namespace quibbix {
namespace {

// Rounding can leave a hair of a node that lies just beyond an edge.
constexpr float hair = 0.001F;

/// Visits, back to front, the nodes of which something can be seen.
void visitVisible(const Node& node, const Placement& parent, const auto& visit) {
    if (!node.visible()) return;
    const Placement placed = node.placeIn(parent);
    // Children inherit both the alpha and the clip, so nothing below this node can show either.
    if (placed.alpha <= 0 || placed.clip.empty()) return;
    // A node outside the clip is skipped alone; its children may lie beyond its box and still be
    // seen.
    if (!placed.box.intersection(placed.clip).inset(hair, hair).empty()) visit(node, placed);
    for (const auto& child : node.children()) {
        visitVisible(*child, placed, visit);
    }
}

}  // namespace

Stage::Stage(Size content, Graphics& graphics, Timers& timers, Shell& shell)
    : graphics_(graphics), timers_(timers), shell_(shell), root_(*this, {0, 0, content.width, content.height}) {
    // Layers are made in the order of the enum, because `layer` uses the value as an index into
    // the root's children.
    for (int layer = 0; layer <= static_cast<int>(Layer::Alerts); ++layer) {
        root_.add(root_.localBox());
    }
}

void Stage::setBackgroundColour(Colour colour) {
    background_ = colour;
    invalidate();
}

void Stage::draw() {
    Rect clip = content();
    graphics_.clipTo(clip);
    graphics_.fill(clip, background_, 0);
    visitVisible(root_, {.clip = clip}, [&](const Node& node, const Placement& placed) {
        // Remembers the last clip set, so the graphics hears only of changes, including the return
        // from a narrow clip to a wider one.
        if (placed.clip != clip) graphics_.clipTo(clip = placed.clip);
        node.draw(graphics_, placed);
    });
    dirty_ = false;
}

std::vector<ScreenItem> Stage::items(const Node& layer) const {
    std::vector<ScreenItem> found;
    visitVisible(layer, {.clip = content()}, [&](const Node& node, const Placement& placed) {
        if (auto item = node.describe()) {
            // A node describes itself without knowing its place, so the boxes are filled in here.
            item->box = placed.box;
            item->shown = placed.box.intersection(placed.clip);
            found.push_back(std::move(*item));
        }
    });
    return found;
}

std::vector<ScreenItem> Stage::items() const {
    std::vector<ScreenItem> found;
    for (const auto& child : root_.children()) {
        if (child.get() == &layer(Layer::Alerts)) continue;
        const auto more = items(*child);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

void Stage::destroyDiscarded() {
    // A node's destructor may remove further nodes.
    while (!discarded_.empty()) {
        // Takes the whole batch out first, so that nodes discarded by the destructors land in a
        // fresh list and are handled in the next round.
        std::exchange(discarded_, {}).clear();
    }
}

}  // namespace quibbix
