/*
 * Turns the steps of a match into taps, drags and waits on a Player's screen. Small steps find
 * texts through the phone's own translation, wait for alerts or read figures; the larger ones
 * chain them from challenge to accept to a whole match. What a round gave is gathered in a
 * PlayedRound: dice and level while the round is still open, the score on leaving the summary, and
 * the news after that.
 */
#include "tests/journeys/match_steps.h"

#include "tests/support/round_play.h"

namespace quibbix {
namespace {

// Throws instead of recording a failure, so a journey ends at the step that went wrong and the
// message quotes both texts.
void expectAlert(Player& player, const std::string& part) {
    const std::string told = awaitAlert(player);
    if (!contains(told, part)) throw DriverError(player.name() + " was told '" + told + "', not '" + part + "'");
}

}  // namespace

void choose(Player& player, TextKey label) {
    player->choose(player->app().tr(label));
}

bool sees(Player& player, TextKey text) {
    return player->sees(player->app().tr(text));
}

void waitFor(Player& player, TextKey text) {
    player->waitUntil([&] { return sees(player, text); });
}

std::string awaitAlert(Player& player) {
    // An alert may come by push at a time of its own, so this waits for it and then lets the
    // screen settle before the next tap.
    player->waitUntil([&] { return player->alert() != nullptr; });
    std::string told = player->takeAlert();
    player->settle();
    return told;
}

Texts readNews(Player& player) {
    Texts news;
    // The first wait is the longer one, for news that follows a reply; each alert taken gives the
    // next one 1100 ms to appear. The loop ends at the first wait that brings none.
    for (player->wait(3100ms); player->alert(); player->wait(1100ms)) {
        std::string told = player->takeAlert();
        if (!told.starts_with(player->app().tr("Goal accomplished"))) news.push_back(std::move(told));
    }
    return news;
}

void refresh(Player& player) {
    const Point centre = player->app().layout.centre;
    player->drag(centre, centre + Point{0, 250});
    player->wait(1s);
}

Texts figuresOn(Player& player) {
    Texts figures = player->texts();
    std::erase_if(figures, [](const std::string& text) { return !parseNumber(text) && text != "?" && text != "-"; });
    return figures;
}

void pick(Player& player, const Player& other) {
    player->fill(player->app().tr("Username / Mail"), other.mail());
    player->choose("images/searchPic.png");
    player->choose(other.name());
}

void sendChallenge(Player& player, Player& other, const Terms& terms) {
    player->choose("3");
    choose(player, terms.wordList);
    // The switch starts on, so it is touched only to turn the special rounds off.
    if (!terms.special) player->flipSwitch();
    choose(player, "Confirm");
    // The push is in the language of the phone that gets it, hence the other player's translation.
    expectAlert(other, player.name() + other->app().tr(" has sent a game request to you!"));
    // A player still marked as a beginner gets an alert of their own, which would otherwise stand
    // in front of the next tap.
    if (player->state().isNoob) expectAlert(player, player->app().tr("Succeeded"));
}

void challenge(Player& player, Player& other, const Terms& terms) {
    choose(player, "Start new game");
    pick(player, other);
    choose(player, "Start game");
    sendChallenge(player, other, terms);
    // Sending can leave the new-game screen open; going back brings the player to the main menu,
    // where the following steps begin.
    if (player->scene() == scene::play) choose(player, "Back");
}

void accept(Player& player, Player& challenger) {
    choose(player, "Game request from");
    choose(player, "Accept");
    // The challenger's row changes only once the acceptance has arrived, so it is awaited before
    // it is tapped.
    waitFor(challenger, "Ready to play");
    choose(challenger, "Ready to play");
}

void startMatch(Player& player, Player& other, const Terms& terms) {
    challenge(player, other, terms);
    accept(other, player);
}

PlayedRound playToSummary(Player& player, Effort effort) {
    choose(player, "Play next round");
    // News that is still due would cover the round, so it is sat out before the start.
    readNews(player);
    startRound(*player);
    if (effort == Effort::Scores) layScoringWords(*player);

    PlayedRound played;
    // The round is read before cancelRound ends it. The letters stay in board order, so two
    // players' rounds can be compared die by die.
    const round::Round& round = roundOn(*player);
    if (round.level()) played.level = *round.level();
    for (const round::Tile& die : round.board().dice()) {
        played.letters.emplace_back(die.letter);
        if (die.verdict.green)
            played.laid.push_back(dieImage(*player->state().letterSet, die.letter, round::DieColor::Green));
    }
    // viewLayout sorts its images too, so the two lists can be compared whatever the order of
    // drawing.
    std::ranges::sort(played.laid);
    cancelRound(*player);
    return played;
}

PlayedRound playNext(Player& player, Effort effort) {
    PlayedRound played = playToSummary(player, effort);
    played.score = leaveSummary(*player);
    played.news = readNews(player);
    return played;
}

Totals playMatch(Player& first, Player& second) {
    Totals totals;
    for (const Effort effort : {Effort::Scores, Effort::Passes, Effort::Scores}) {
        // From the second round on, the first player can go on only when the other's round has
        // arrived.
        waitFor(first, "Play next round");
        totals.first += playNext(first).score;
        totals.second += playNext(second, effort).score;
    }
    expectAlert(first, first->app().tr("Game result"));
    return totals;
}

Texts viewLayout(Player& player, int round, float across) {
    // Rounds count from 0 but captions from 1, so round 0 looks for "Round 1". The tap goes 12
    // below the caption, and a share of 0.5 hits the middle of the screen.
    const Rect caption = player->item(player->app().tr("Round ") + std::to_string(round + 1)).box;
    player->tap({player->app().layout.width * (0.1F + 0.8F * across), caption.bottom() + 12});
    player->wait(900ms);
    // When the tap opens no viewer there is nothing to close, and the empty list tells the caller
    // so.
    if (player->overlay() != scene::sam) return {};

    Texts dice;
    for (const ScreenItem& item : player->items()) {
        if (item.name.ends_with("_green.png")) dice.push_back(item.name);
    }
    std::ranges::sort(dice);
    choose(player, "Back");
    player->wait(900ms);
    return dice;
}

}  // namespace quibbix
