#pragma once

#include "platform/display/node.h"

namespace quibbix {

/// A slide is named after the way the screens move.
enum class Effect { None, Fade, CrossFade, SlideLeft, SlideRight, SlideUp, SlideDown };

/// Poses two views for a moment of an effect, `done` running from 0 to 1. Either may be absent.
void poseViews(Effect effect, float done, Node* leaving, Node* arriving);

}  // namespace quibbix
