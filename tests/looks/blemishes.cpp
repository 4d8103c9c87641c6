/*
 * Walks the node trees of all layers, from the background up to the alerts, and collects a line
 * for each fault it sees. `inspect` passes the placement and clipping of a parent on to its
 * children, and `inspectText` compares each text with those noted before it.
 */
#include "tests/looks/blemishes.h"

#include <fmt/core.h>

#include "app/scenes/scene_names.h"
#include "platform/display/image.h"
#include "platform/display/text.h"

namespace quibbix {
namespace {

// A line of text has this much air around its letters.
constexpr float sideBearing = 0.5F;
constexpr float leading = 1.5F;

struct Inspection {
    struct Lettering {
        std::string text;
        Rect ink;
    };

    std::vector<std::string> blemishes;
    std::vector<Lettering> seen;

    void inspect(const Node& node, const Placement& parent) {
        const Placement placed = node.placeIn(parent);
        // Leaves out the children of a hidden node too.
        if (!node.visible() || placed.alpha <= 0) return;
        if (const auto* image = dynamic_cast<const Image*>(&node); image && !image->found())
            blemishes.push_back(fmt::format("the image '{}' is missing", image->path()));
        if (const auto* text = dynamic_cast<const Text*>(&node)) inspectText(*text, placed);
        for (const auto& child : node.children()) {
            inspect(*child, placed);
        }
    }

    void inspectText(const Text& text, const Placement& placed) {
        const Rect whole = placed.box.inset(sideBearing, leading);
        const Rect ink = whole.intersection(placed.clip);
        if (whole.empty() || ink.empty()) return;
        // Only the sides count, so a list may cut a row at its top or bottom.
        if (whole.x < placed.clip.x || whole.right() > placed.clip.right())
            blemishes.push_back(fmt::format("'{}' is cut off at its side", text.text()));
        if (text.isShortened()) blemishes.push_back(fmt::format("'{}' is shortened", text.text()));
        // Only the parts inside the clip are compared. The text visited later is the one that lies
        // on the other.
        for (const Lettering& other : seen) {
            if (!ink.intersection(other.ink).empty())
                blemishes.push_back(fmt::format("'{}' lies on '{}'", text.text(), other.text));
        }
        seen.push_back({text.text(), ink});
    }
};

}  // namespace

std::vector<std::string> findBlemishes(const Platform& platform) {
    using enum Layer;
    Inspection inspection;
    // Texts are compared within one layer, as `seen` is emptied in between, except that the score
    // bar is also held against its scene.
    for (const Layer layer : {Background, Scenes, Overlay, Dialogs, Notices, Alerts}) {
        // The score bar is an overlay that shares the screen with its scene.
        if (layer != Overlay || platform.scenes.overlayName() != scene::sb) inspection.seen.clear();
        inspection.inspect(platform.stage.layer(layer), {.clip = platform.stage.content()});
    }
    return inspection.blemishes;
}

}  // namespace quibbix
