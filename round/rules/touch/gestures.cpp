/*
 * Sorts touches into die drags, double taps, pans and pinches, and applies them to the shared
 * board and playfield. A finger coming down decides which gesture begins, moves continue it, and
 * lifting the finger drops the die or ends the pan. Fingers on the board are tracked by id, and
 * exactly two of them make a pinch. Starting a pinch or a wheel zoom puts a held die back first,
 * so a drag and a zoom don't mix.
 */
#include "round/rules/touch/gestures.h"

#include <algorithm>
#include <cmath>

namespace quibbix::round {
namespace {

constexpr Millis dieDoubleTapTime = 500ms;
constexpr Millis zoomDoubleTapTime = 400ms;
constexpr float zoomDoubleTapReach = 10;
constexpr float lowestPinchRatio = 0.1F;

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point midpoint(Point a, Point b) {
    return {std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
}

}  // namespace

bool Gestures::began(Finger finger, Millis now) {
    const auto area = field_.areaAt(finger.point);
    // A finger outside the board ends any pinch, since pinching is read from the size of this
    // list.
    if (area != Grid::Board) touches_.clear();
    if (!area || isDraggingFromRack()) return false;

    // An id already listed is not added twice, or one finger could count as a pinch.
    if (area == Grid::Board && std::ranges::find(touches_, finger.id, &Finger::id) == touches_.end()) {
        touches_.push_back(finger);
    }
    if (isPinching()) {
        beginPinch();
        return false;
    }

    const Place place{*area, field_.cellAt(finger.point, *area)};
    // One die is held at a time. The cell may lie outside the grid, because cellAt does not clamp.
    if (board_.selectedLetter() || !isInside(place)) return false;
    if (const auto die = board_.dieAt(place)) return touchDie(*die, finger.point, now);
    touchEmptyCell(*area, finger.point, now);
    return false;
}

void Gestures::moved(Finger finger) {
    // A move between two taps means they are not a double tap.
    lastBoardPick_.reset();
    if (const auto known = std::ranges::find(touches_, finger.id, &Finger::id); known != touches_.end())
        *known = finger;

    if (isPinching()) {
        continuePinch();
    } else if (panPoint_) {
        // Moves by the step since the last event, so the pan point has to follow the finger.
        field_.pan(finger.point - *panPoint_);
        panPoint_ = finger.point;
    } else {
        dragPoint_ = finger.point;
    }
}

bool Gestures::ended(Finger finger) {
    const bool wasKnown = std::erase_if(touches_, [&](const Finger& touch) { return touch.id == finger.id; }) > 0;
    panPoint_.reset();

    const auto area = field_.areaAt(finger.point);
    if (!area) board_.putBack();
    // The drop comes before beginPinch below, which would put the held die back.
    const bool dropped = area && board_.drop({*area, field_.cellAt(finger.point, *area)});

    // The two that remain of three fingers pinch from where they are now.
    if (wasKnown && isPinching()) beginPinch();
    return dropped;
}

void Gestures::zoomStep(Point point, float factor) {
    // Elsewhere, or with a rack die in hand, the wheel does nothing.
    if (field_.areaAt(point) != Grid::Board || isDraggingFromRack()) return;
    board_.putBack();
    field_.zoomAbout(point, factor);
}

void Gestures::interrupt() {
    board_.putBack();
    touches_.clear();
    panPoint_.reset();
}

void Gestures::lockDice() {
    board_.putBack();
    // Nothing here clears this again; touchDie then refuses each die, while empty cells still
    // start a pan.
    diceLocked_ = true;
}

bool Gestures::isDraggingFromRack() const {
    const auto die = board_.selectedLetter();
    return die && board_.dice()[*die].place.grid == Grid::Rack;
}

bool Gestures::touchDie(DieIndex die, Point point, Millis now) {
    if (diceLocked_) return false;

    const bool onBoard = board_.onGameBoard(die);
    const bool isDoubleTap =
        lastBoardPick_ && lastBoardPick_->die == die && now - lastBoardPick_->time < dieDoubleTapTime;
    // Within half a second, a second tap on the same board die sends it back, unless it is part of
    // a valid word.
    if (onBoard && isDoubleTap && !board_.dice()[die].verdict.inValidWord) {
        board_.returnTile(die);
        return true;
    }

    // Only picks from the board are remembered, so a tap on a rack die breaks the pair.
    lastBoardPick_ = onBoard ? std::optional(Pick{die, now}) : std::nullopt;
    board_.takeUp(die);
    dragPoint_ = point;
    return false;
}

void Gestures::touchEmptyCell(Grid area, Point point, Millis now) {
    if (isZoomTap(point, now)) {
        // Toggles around 2: a scale of 1 becomes 2.1, and the next double tap asks for 0.9.
        field_.zoom(field_.scaleOf(Grid::Board) > 2 ? 0.9F : 2.1F, field_.boardView().centre());
        return;
    }
    lastEmptyTap_ = Tap{point, now};
    if (area == Grid::Board) panPoint_ = point;
}

bool Gestures::isZoomTap(Point point, Millis now) const {
    // The second tap must come in under 400 ms and less than 10 away on each axis.
    if (!doubleClickZoom_ || !lastEmptyTap_ || now - lastEmptyTap_->time >= zoomDoubleTapTime) return false;
    const Point apart = point - lastEmptyTap_->point;
    return std::abs(apart.x) < zoomDoubleTapReach && std::abs(apart.y) < zoomDoubleTapReach;
}

void Gestures::beginPinch() {
    board_.putBack();
    panPoint_.reset();
    // Later moves are measured against this start, not the previous move, so rounding does not
    // build up and a refused zoom loses nothing.
    pinch_ = {.distance = distance(touches_[0].point, touches_[1].point),
              .originalScale = field_.scaleOf(Grid::Board),
              .fromBoardCentre = midpoint(touches_[0].point, touches_[1].point) - field_.boardCentre()};
}

void Gestures::continuePinch() {
    // Two fingers on one spot give nothing to measure against.
    if (pinch_.distance == 0) return beginPinch();

    const float ratio = distance(touches_[0].point, touches_[1].point) / pinch_.distance;
    if (ratio < lowestPinchRatio) return;
    // Scaling the start offset keeps the same board point between the fingers: an offset of 40 at
    // ratio 1.5 puts the centre 60 from the midpoint.
    field_.zoom(pinch_.originalScale * ratio,
                midpoint(touches_[0].point, touches_[1].point) - pinch_.fromBoardCentre * ratio);
}

}  // namespace quibbix::round
