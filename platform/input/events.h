#pragma once

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/geometry.h"

namespace quibbix {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Points are in content units, from the top left of the screen.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    int finger = 0;
    Point point;
    Point start;
    Millis time{};
    Millis startTime{};

    Point travel() const { return point - start; }
    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    /// The finger lifted close to where it went down.
    bool isTap(float reach = 5) const {
        return phase == TouchPhase::Ended && std::abs(travel().x) < reach && std::abs(travel().y) < reach;
    }
};

struct Wheel {
    Point point;
    float steps = 0;  ///< Positive away from the player.
};

// clang-format off
enum class Key {
    Back, Minus,
    Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
    SelectAll, Copy, Cut, Paste, Undo, Redo,
};
// clang-format on

struct KeyEvent {
    Key key = Key::Back;
    bool down = false;
    bool shift = false;

    bool isBackRelease() const { return key == Key::Back && !down; }
};

enum class SystemEvent { Launch, Suspend, Resume, Exit };

}  // namespace quibbix
