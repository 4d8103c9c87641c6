/*
 * Turns elapsed time into a share, bends it into a curve and blends points by it.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/geometry.h"

namespace quibbix {

/// From 0 to 1. A movement that takes no time is done.
inline float progress(Millis elapsed, Millis total) {
    // Also keeps the division below from a zero total.
    if (total <= 0ms) return 1;
    return std::clamp(static_cast<float>(elapsed.count()) / static_cast<float>(total.count()), 0.F, 1.F);
}

constexpr float easeInOut(float t) {
    // Slow at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

constexpr float easeOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

inline Point mix(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

}  // namespace quibbix
