#pragma once

#include "app/words/level_grid.h"
#include "tests/journeys/world.h"

// What players do on the way through a match, by real taps and in their phone's language. A step that sends a push
// also sees it arrive, so that none turns up in front of a later tap. Each throws when the game is not where it should
// be.
namespace quibbix {

using Texts = std::vector<std::string>;

void choose(Player& player, TextKey label);
bool sees(Player& player, TextKey text);
void waitFor(Player& player, TextKey text);
/// Waits for an alert, closes it, and gives its "Title: message".
std::string awaitAlert(Player& player);
/// Results and goals are told some seconds after a reply, one by one. Sits them out, and gives those that are no goals.
Texts readNews(Player& player);
/// Pulls the list down and lets go.
void refresh(Player& player);
/// The texts that are numbers, or stand for missing ones, in drawing order.
Texts figuresOn(Player& player);

/// Searches the new-game screen for the other player, and taps that row.
void pick(Player& player, const Player& other);

struct Terms {
    bool special = true;
    TextKey wordList = "English";
};

/// Fills in the open challenge dialog for three rounds, and sends it. The other player is told.
void sendChallenge(Player& player, Player& other, const Terms& terms = {});
/// From the main menu.
void challenge(Player& player, Player& other, const Terms& terms = {});
/// From both main menus to both overviews.
void accept(Player& player, Player& challenger);
void startMatch(Player& player, Player& other, const Terms& terms = {});

enum class Effort { Scores, Passes };

struct PlayedRound {
    Texts letters;
    std::optional<LevelGrid> level;
    Texts laid;  ///< The images of the dice that scored, sorted.
    int score = 0;
    Texts news;
};

/// From the overview to the round's summary.
PlayedRound playToSummary(Player& player, Effort effort = Effort::Scores);
/// From the overview and back to it.
PlayedRound playNext(Player& player, Effort effort = Effort::Scores);

struct Totals {
    int first = 0;
    int second = 0;
};

/// All three rounds. The second player passes the second round, and the first is told the result by push.
Totals playMatch(Player& first, Player& second);

/// Taps a share of a round's bar, the rounds counted from 0 and `across` from 0 to 1. Gives the dice that this shows,
/// as `PlayedRound::laid` has them, and closes the viewer.
Texts viewLayout(Player& player, int round, float across);

}  // namespace quibbix
