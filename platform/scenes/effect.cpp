#include "platform/scenes/effect.h"

#include "platform/display/easing.h"

namespace quibbix {
namespace {

Point directionOf(Effect effect) {
    switch (effect) {
    case Effect::SlideLeft:
        return {-1, 0};
    case Effect::SlideRight:
        return {1, 0};
    case Effect::SlideUp:
        return {0, -1};
    case Effect::SlideDown:
        return {0, 1};
    default:
        return {};
    }
}

void pose(Node* view, Point screens, float alpha) {
    if (!view) return;
    view->setPosition({screens.x * view->size().width, screens.y * view->size().height});
    view->setAlpha(std::clamp(alpha, 0.F, 1.F));
}

}  // namespace

void poseViews(Effect effect, float done, Node* leaving, Node* arriving) {
    if (const Point direction = directionOf(effect); direction != Point{}) {
        pose(leaving, direction * easeOut(done), 1);
        pose(arriving, direction * (easeOut(done) - 1), 1);
        return;
    }
    // In a plain fade one view is gone before the other appears.
    const float pace = effect == Effect::Fade && leaving && arriving ? 2 : 1;
    pose(leaving, {}, 1 - pace * done);
    pose(arriving, {}, 1 - pace * (1 - done));
}

}  // namespace quibbix
