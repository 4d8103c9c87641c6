#pragma once

#include <optional>
#include <string>
#include <vector>

#include "round/rules/board/evaluation.h"
#include "round/rules/result/round_result.h"
#include "round/rules/round_clock.h"
#include "round/rules/touch/gestures.h"

namespace quibbix::round {

struct RoundSetup {
    WordList wordList = WordList::Sowpods;
    /// From `roundLetters`.
    std::vector<std::string> letters;
    /// From `chooseLevel`. A round that has one is a special round.
    std::optional<LevelGrid> level;
    /// A practice round's own length.
    std::optional<Millis> time;
    std::optional<OnlineRound> online;
    Rect screen;
    bool doubleClickZoom = false;
};

/// What calls for a sound, an effect or an alert. Everything else is read from the round when it is drawn.
struct RoundEvents {
    /// The board was evaluated, so the score may have changed.
    bool evaluated = false;
    bool newLongWord = false;
    bool bingo = false;
    bool startTicking = false;
    bool timeUp = false;
};

/// One round, from the cover to the result, for a scene to feed and draw.
class Round {
public:
    Round(RoundSetup setup, WordTest isWord);
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    /// As often as the clock's `restingTime` asks, or more often.
    [[nodiscard]] RoundEvents frame(Millis now);

    [[nodiscard]] RoundEvents touchBegan(Finger finger, Millis now);
    void touchMoved(Finger finger);
    /// Also for a cancelled touch.
    [[nodiscard]] RoundEvents touchEnded(Finger finger);
    void zoomStep(Point point, float factor);
    [[nodiscard]] RoundEvents collectTiles();

    void touchCover() { clock_.touchCover(); }
    void pressCancel(Millis now) { clock_.pressCancel(now); }
    void releaseCancel(Millis now) { clock_.releaseCancel(now); }
    void abortCancel() { clock_.abortCancel(); }
    void suspend();
    void suspendFix(Millis now);

    RoundResult endRound();

    const Board& board() const { return board_; }
    const Playfield& field() const { return field_; }
    const RoundClock& clock() const { return clock_; }
    const LevelGrid* level() const { return setup_.level ? &*setup_.level : nullptr; }
    int score() const { return score_; }

    /// The dragged die is drawn here, above everything, at the board's scale.
    Point dragPoint() const { return gestures_.dragPoint(); }

    /// A die's size in its cell: it lets a premium square show around it.
    float dieScale(DieIndex die) const;

private:
    Evaluation evaluate();
    RoundEvents afterMove();

    RoundSetup setup_;
    WordTest isWord_;
    Board board_;
    Playfield field_;
    Gestures gestures_;
    RoundClock clock_;
    int score_ = 0;
};

}  // namespace quibbix::round
