#pragma once

#include <utility>

#include "app/state/state.h"
#include "platform/input/events.h"

namespace quibbix {

/// True once for each press of the back key, at its release. The key event after that one is swallowed.
inline bool takeBackPress(State& state, const KeyEvent& event) {
    if (std::exchange(state.buttonIsPressed, false)) return false;
    state.buttonIsPressed = event.isBackRelease();
    return state.buttonIsPressed;
}

}  // namespace quibbix
