/*
 * Words the icons and dialog messages for the rows of matches and requests. Which side the user is
 * on decides who is said to wait and who challenged whom. That side is found with
 * state.currentUser, whereas the name in the text comes from currentUserData. Translated pieces
 * are joined around names and values, so the line breaks and spaces inside the text keys are part
 * of the layout.
 */
#include "matches/ongoing/ongoing_texts.h"

#include "matches/lists/terms_text.h"

namespace quibbix::matches {
namespace {

// Takes the two values as finished words, because matches say yes or no where requests say ON or
// OFF.
std::string optionLines(const App& app, const std::string& autoCorrect, const std::string& sameLetters) {
    return app.tr("\nAuto correct: ") + autoCorrect + app.tr("\nSame letters: ") + sameLetters;
}

std::string termsLines(const App& app, const MatchTerms& terms, const std::string& options) {
    // The options go between the rounds and the word list, and bring their own leading line
    // breaks. The word list is shown by its key, without translation.
    return app.tr("Number of rounds: ") + roundsOf(terms) + options + app.tr("\nWord list: ") +
           std::string(entryOf(terms.WordList).displayText.key());
}

}  // namespace

std::optional<RowIcon> iconOf(const App& app, const GameRow& game) {
    // Comes before the waiting test, so a surrendered game shows the flag even if it would also
    // count as waiting.
    if (game.isSurrendered()) {
        return RowIcon{"whiteFlag.png", "Surrendered",
                       app.tr("The opponent has surrendered, you won the game!\n\n"
                              "You can finish your rounds if you want to, or just remove the game.")};
    }
    // No icon means that the user need not wait for the opponent.
    if (!game.keepsWaiting(app.state.currentUser)) return std::nullopt;
    return RowIcon{
        "hourglass.png", "Waiting",
        app.tr("Waiting for the opponent to play!\n\nYou have no rounds to play until the opponent has played!")};
}

RowIcon iconOf(const App& app, const RequestRow& request) {
    // Side::Opponent means that the user was invited and has to answer; otherwise the user is the
    // one waiting. Either way a request gets an icon.
    if (request.sideOf(app.state.currentUser) == Side::Opponent) {
        return {"questionmark.png", "Waiting",
                "'" + request.UserName +
                    app.tr("' is waiting for you to accept the game.\n"
                           "Press 'remove' if you do not want to play the game!")};
    }
    return {"hourglass.png", "Waiting",
            app.tr("Waiting for '") + request.UserName +
                app.tr("' to accept the game!\nPress 'abort' if you do not want to play that match!")};
}

std::string summaryOf(const App& app, const GameRow& game) {
    const std::string& self = app.state.currentUserData.UserName;
    const std::string options = optionLines(app, yesOrNo(app, game.AutoCorrect), yesOrNo(app, game.SameLetters));
    // Starts with a line break, so it can follow directly on the lines before it.
    const auto challenge = [&](const std::string& from, const std::string& to) {
        return "\n" + from + app.tr(" challenged ") + to;
    };
    // This text opens with the surrender and leaves out the word list.
    if (game.isDeserted()) {
        return game.UserName + app.tr(" has surrendered!\nNumber of rounds: ") + roundsOf(game) + options +
               challenge(self, game.UserName);
    }
    // If Bob invited Anna and she is the user, her side is Opponent and the line reads "Bob
    // challenged Anna". On Bob's own device the sides swap, and the names come out the same.
    const bool invited = game.sideOf(app.state.currentUser) == Side::Opponent;
    return termsLines(app, game, options) + (invited ? challenge(game.UserName, self) : challenge(self, game.UserName));
}

std::string summaryOf(const App& app, const RequestRow& request) {
    const auto onOrOff = [](bool on) { return on ? "ON" : "OFF"; };
    return termsLines(app, request, optionLines(app, onOrOff(request.AutoCorrect), onOrOff(request.SameLetters)));
}

}  // namespace quibbix::matches
