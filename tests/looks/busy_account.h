#pragma once

#include <array>
#include <string_view>

#include "tests/support/phone.h"

// The server as a keen player knows it: long lists, wide names and high scores.
namespace quibbix::busy {

/// By id, from 1. The first is the player.
inline constexpr std::array<std::string_view, 9> names{"Wolfgang", "MammaMia", "Waldemar", "Rosamund", "WOMBAT88",
                                                       "Marianne", "Magnhild", "Mohammed", "Humphrey"};

/// Takes the player to the main menu, with standing answers for all that the screens ask.
void signIn(ScriptedPhone& phone);

/// For `get_matches.php`, in place of the ongoing games.
std::string finishedGames();

/// For `get_rounds.php`. The next round is a special one, with `dice`.
std::string roundsOfMatch(int rounds, int playedByPlayer, int playedByOpponent);
inline constexpr std::string_view dice = "ognzeturbaxsywhqdiro";

}  // namespace quibbix::busy
