#pragma once

#include "tests/support/phone.h"

namespace quibbix::endurance {

/// The game is at fault. A `DriverError` only says that a step did not fit the screen.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What holds between any two events: each die lies in one place, in the rules and on the screen; a flag is set just
/// while its dialog or overlay is open; no text reads nan or inf. Throws a `Fault`.
void checkInvariants(const Phone& phone);

/// Does what a player would to get to the main menu or the start screen, and throws a `Fault` at a dead end.
void goHome(Phone& phone);

/// The bodies of the rounds in both queues.
std::vector<std::string> waitingRounds(const Phone& phone);

}  // namespace quibbix::endurance
