/*
 * Translates SDL's events into the platform's touches, keys, wheel turns, typed text, suspends and
 * resumes. `handle` picks a route by the event's type and drops those it does not know. Mouse and
 * finger positions meet in `fromFractions`, which takes them through window pixels to the stage's
 * content, and both end in `touch`. The mouse acts as one more finger.
 */
#include "platform/sdl/window_input.h"

namespace quibbix::sdl {
namespace {

// Fingers on a touch screen count from 1, so the mouse never shares a number with one.
constexpr int mouseFinger = 0;

// With `control` false the key matches whether or not Ctrl is held; with true it needs Ctrl.
struct Binding {
    SDL_Keycode code;
    Key key;
    bool control = false;
};

// The first match wins. A plain letter matches nothing here and arrives as text input instead.
constexpr Binding bindings[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_MINUS, Key::Minus},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
    {SDLK_z, Key::Undo, true},
    {SDLK_y, Key::Redo, true},
};

}  // namespace

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return platform_.requestExit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(event.button);
    case SDL_MOUSEMOTION:
        // Passed on whether or not a button is held.
        return touch(TouchPhase::Moved, mouseFinger, fromMouse(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return platform_.wheel({fromMouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return handleFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
        return handleFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
        return handleFinger(TouchPhase::Ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        platform_.type(event.text.text);
        return;
    default:
        return;
    }
}

// Losing the focus is no suspend: two players sit side by side.
void WindowInput::handleWindow(const SDL_WindowEvent& event) {
    // Maximizing can also bring a minimized window back.
    const bool isBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // The foreground checks keep suspend and resume in turn: maximizing a window that is already
    // in view resumes nothing.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && platform_.inForeground()) platform_.system(SystemEvent::Suspend);
    if (isBack && !platform_.inForeground()) platform_.system(SystemEvent::Resume);
    // The loop draws only a stage that needs it, so without this an uncovered or resized window
    // would keep stale pixels.
    if (isBack || event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        platform_.stage.invalidate();
    }
}

void WindowInput::handleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_X1) platform_.key({Key::Back, down});
    if (event.button == SDL_BUTTON_LEFT) {
        touch(down ? TouchPhase::Began : TouchPhase::Ended, mouseFinger, fromMouse(event.x, event.y));
    }
}

void WindowInput::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad's fingers move the pointer; only those on the screen itself point at something.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask makes SDL's 64-bit identifier fit an `int`: 0x1000002 becomes 2, and so finger 3.
    touch(phase, mouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF), fromFractions({event.x, event.y}));
}

void WindowInput::handleKey(const SDL_KeyboardEvent& event) {
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    for (const Binding& binding : bindings) {
        if (binding.code != event.keysym.sym || (binding.control && !control)) continue;
        // Holding Back down counts as one press, or it would leave several screens at once. Other
        // keys do repeat.
        if (binding.key == Key::Back && event.repeat != 0) return;
        return platform_.key({binding.key, event.state == SDL_PRESSED, (event.keysym.mod & KMOD_SHIFT) != 0});
    }
}

// A mouse can be dragged off the screen, where a die would be dropped out of sight. A finger cannot.
void WindowInput::touch(TouchPhase phase, int finger, Point point) {
    const Rect screen = platform_.stage.content().inset(1, 1);
    const Point within{std::clamp(point.x, screen.x, screen.right()), std::clamp(point.y, screen.y, screen.bottom())};
    // A press keeps its true place, so one beside the content is not moved onto its edge. Moves
    // and releases are held one unit inside.
    platform_.touch(phase, finger, phase == TouchPhase::Began ? point : within);
}

// The graphics count in pixels, which on a dense display outnumber the window's own units. In a
// window 400 units and 800 pixels wide, a mouse at 100 is the fraction 0.25 and so pixel 200.
Point WindowInput::fromFractions(Point ofWindow) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(&window_, &width, &height);
    return graphics_.toContent({ofWindow.x * static_cast<float>(width), ofWindow.y * static_cast<float>(height)});
}

Point WindowInput::fromMouse(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    // At least 1, so that a window without extent does not divide by zero.
    return fromFractions({static_cast<float>(x) / static_cast<float>(std::max(1, width)),
                          static_cast<float>(y) / static_cast<float>(std::max(1, height))});
}

}  // namespace quibbix::sdl
