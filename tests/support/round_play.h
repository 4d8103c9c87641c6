#pragma once

#include <string_view>

#include "round/rules/round.h"
#include "tests/support/phone.h"

// Plays a round by real touches. Each step throws when the game is not where it should be.
namespace quibbix {

const round::Round& roundOn(const Phone& phone);

/// Waits for the word list, touches the cover and sits out the countdown.
void startRound(Phone& phone);

/// The cell furthest up and left that is wholly in view.
round::Cell firstCellInView(const Phone& phone);
void moveDie(Phone& phone, round::DieIndex die, round::Cell to);
/// Lays dice from the rack as pictured, "cat/..o", from `firstCellInView`.
void layWords(Phone& phone, std::string_view picture);
/// Finds words in whatever is on the rack, and lays enough of them to outweigh the dice left over, if it can.
void layScoringWords(Phone& phone);

/// Holds Cancel until the round ends, and goes on to the summary.
void cancelRound(Phone& phone);
/// Presses Continue. Gives the final score that the summary showed.
int leaveSummary(Phone& phone);

/// From the entry of the round to the screen after its summary. Gives the final score.
int playRound(Phone& phone);

}  // namespace quibbix
