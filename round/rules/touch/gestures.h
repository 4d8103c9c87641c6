#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/clock.h"
#include "round/rules/board/board.h"
#include "round/rules/touch/playfield.h"

namespace quibbix::round {

struct Finger {
    std::int64_t id = 0;
    Point point;
};

/// Turns fingers into drags, double taps, pans and pinches. A true answer means a move: the board wants evaluating.
class Gestures {
public:
    Gestures(Board& board, Playfield& field, bool doubleClickZoom)
        : board_(board), field_(field), doubleClickZoom_(doubleClickZoom) {}

    [[nodiscard]] bool began(Finger finger, Millis now);
    void moved(Finger finger);
    /// Also for a cancelled touch.
    [[nodiscard]] bool ended(Finger finger);

    /// A notch of the mouse wheel: a whole pinch at once.
    void zoomStep(Point point, float factor);

    /// Forgets every finger and puts a dragged die back.
    void interrupt();

    /// From now on the dice stay where they are. The board can still be panned and zoomed.
    void lockDice();

    /// Where the dragged die is held.
    Point dragPoint() const { return dragPoint_; }

private:
    struct Pinch {
        float distance = 0;
        float originalScale = 1;
        Point fromBoardCentre;
    };
    struct Pick {
        DieIndex die = 0;
        Millis time{};
    };
    struct Tap {
        Point point;
        Millis time{};
    };

    bool isDraggingFromRack() const;
    bool touchDie(DieIndex die, Point point, Millis now);
    void touchEmptyCell(Grid area, Point point, Millis now);
    bool isZoomTap(Point point, Millis now) const;
    bool isPinching() const { return touches_.size() == 2; }
    void beginPinch();
    void continuePinch();

    Board& board_;
    Playfield& field_;
    bool doubleClickZoom_;
    bool diceLocked_ = false;

    /// The fingers that came down on the board.
    std::vector<Finger> touches_;
    Pinch pinch_;
    std::optional<Point> panPoint_;
    Point dragPoint_;
    std::optional<Pick> lastBoardPick_;
    std::optional<Tap> lastEmptyTap_;
};

}  // namespace quibbix::round
