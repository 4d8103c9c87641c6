#pragma once

#include "tests/support/desktop/desktop.h"
#include "tests/support/phone.h"

namespace quibbix {

/// What XDG_DATA_HOME names, with the game's home in it.
class DataFolder : public TempFolder {
public:
    explicit DataFolder(const PhoneSetup& setup = {});
};

/// The real program in its window, worked with the mouse. A twin without a window takes every step too: it tells
/// where things are, and what the window must come to show. A step throws when the window does not.
class WindowedGame {
public:
    /// What the game prints goes to its data folder, wherever `how` would send it.
    explicit WindowedGame(const Desktop& desktop, const PhoneSetup& setup = {}, const Launch& how = {});

    Process& process() { return process_; }
    /// What the game has printed.
    std::string console() const;

    /// From the start screen to a running clock.
    void startPracticeRound();
    /// Drags the first die of the rack to the board.
    void layDie();
    /// Holds Cancel, and goes through the summary to the start screen.
    void leaveRound();

    void tap(std::string_view name);
    void awaitWholeScreen();

private:
    Point toWindow(Point content) const;
    /// The share of the pixels in the box that are as the twin's.
    float likeness(const Rect& box);
    void awaitLikeness(std::string_view what, const Rect& box, float least = 1);
    void moveMouse(Point to) const;
    void press(std::string_view name);
    void release();

    const Desktop& desktop_;
    DataFolder data_;
    Process process_;
    ScriptedPhone twin_;
    Point corner_;  ///< The window's, on the desktop.
    Point pressed_;
};

}  // namespace quibbix
