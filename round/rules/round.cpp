/*
 * Runs one round by passing touches to the gestures and time to the clock, and acting on their
 * answers. A completed move goes through afterMove to evaluate, which stores the verdicts and the
 * score before the events reach the caller. A bingo or a time-out locks the dice, and endRound
 * evaluates once more to build the result.
 */
#include "round/rules/round.h"

#include "app/scenes/round_start.h"

namespace quibbix::round {

// The parameter is moved from first, so the later members read setup_. The gestures keep
// references to board_ and field_, which must be built before them and stay at one address.
Round::Round(RoundSetup setup, WordTest isWord)
    : setup_(std::move(setup)),
      isWord_(std::move(isWord)),
      board_(setup_.letters, letterSetOf(setup_.wordList)),
      field_(setup_.screen),
      gestures_(board_, field_, setup_.doubleClickZoom),
      clock_(setup_.time.value_or(standardRoundTime(setup_.level.has_value()))) {}

RoundEvents Round::frame(Millis now) {
    const auto [startTicking, timeUp] = clock_.frame(now);
    // This also puts back a die still held by a finger.
    if (timeUp) gestures_.lockDice();
    return {.startTicking = startTicking, .timeUp = timeUp};
}

RoundEvents Round::touchBegan(Finger finger, Millis now) {
    // The clock is asked first, so a touch during the cover or countdown leaves no trace in the
    // gestures.
    return clock_.takesTouches() && gestures_.began(finger, now) ? afterMove() : RoundEvents{};
}

void Round::touchMoved(Finger finger) {
    if (clock_.takesTouches()) gestures_.moved(finger);
}

RoundEvents Round::touchEnded(Finger finger) {
    return clock_.takesTouches() && gestures_.ended(finger) ? afterMove() : RoundEvents{};
}

void Round::zoomStep(Point point, float factor) {
    if (clock_.takesTouches()) gestures_.zoomStep(point, factor);
}

RoundEvents Round::collectTiles() {
    board_.collectTiles();
    return afterMove();
}

void Round::suspend() {
    // The countdown after a resume refuses touches, so a finger lifted then would otherwise stay
    // on record.
    gestures_.interrupt();
    clock_.suspend();
}

void Round::suspendFix(Millis now) {
    gestures_.interrupt();
    clock_.suspendFix(now);
}

RoundResult Round::endRound() {
    // Must come first: the penalty and the dice array below read the verdicts that this stores.
    const Evaluation evaluation = evaluate();
    const bool isSpecial = setup_.level.has_value();
    return {.score = evaluation.best.score,
            .minusScore = isSpecial ? 0 : minusScoreOf(board_),
            .isBingo = evaluation.isBingo,
            .diceArray = diceArrayOf(board_),
            .timeLeftBingo = clock_.secondsLeft(),
            .nrOfLongWords = evaluation.best.longWords,
            .numInLongestWord = evaluation.best.numInLongestWord,
            .letters = setup_.letters,
            .isSpecial = isSpecial,
            .online = setup_.online};
}

float Round::dieScale(DieIndex die) const {
    const bool onPremium =
        board_.onGameBoard(die) && premiumAt(level(), board_.dice()[die].place.cell) != Premium::Empty;
    return onPremium ? 0.95F : 1;
}

Evaluation Round::evaluate() {
    const Evaluation evaluation = evaluateBoard(board_, level(), isWord_);
    board_.setVerdicts(evaluation.verdicts);
    score_ = evaluation.best.score;
    return evaluation;
}

RoundEvents Round::afterMove() {
    const Evaluation evaluation = evaluate();
    // Once the clock has ended, a board that is still a bingo is not reported again.
    const bool bingo = evaluation.isBingo && !clock_.hasEnded();
    if (bingo) {
        clock_.end();
        gestures_.lockDice();
    }
    return {.evaluated = true, .newLongWord = evaluation.newLongWord, .bingo = bingo};
}

}  // namespace quibbix::round
