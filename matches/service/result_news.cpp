/*
 * Turns a parsed reply about a recorded round into an alert for the player and a push for the
 * opponent, either of which may be absent. `resultNews` picks the case by the kind of match and by
 * who has finished, and leaves a finished match of two to `endOfMatch`, which compares the totals.
 * Nothing is shown or sent here; that is up to the caller.
 */
#include "matches/service/result_news.h"

#include <fmt/core.h>

namespace quibbix::matches {
namespace {

// Binds the texts to one language, so that `tr(key)` works here without an `App`.
struct Wording {
    MenuLanguage language;

    std::string operator()(TextKey key) const { return std::string(key.in(language)); }

    QueuedAlert done(std::string message, std::optional<SharedPost> share = {}) const {
        return {(*this)("Done"), std::move(message), std::move(share)};
    }

    QueuedAlert seeHistory() const { return done((*this)("Game ended, visit history to see result!")); }
};

// The push speaks from the opponent's side: at 180 against 200 the player's alert tells of a loss,
// while the push is `GameResultWon`. Only a win carries a post to share.
ResultNews endOfMatch(const RoundUpdateReply& reply, Wording tr) {
    const auto own = parseNumber(reply.ownTotal);
    const auto other = parseNumber(reply.opponentTotal);
    // Totals that aren't numbers can't be compared, so the player is sent to the history and no
    // push goes out.
    if (!own || !other) return {tr.seeHistory()};

    const std::string& name = reply.opponentName;
    const std::string scores = fmt::format("{}{}\n{}: {}", tr("!\nYou: "), reply.ownTotal, name, reply.opponentTotal);
    if (*own < *other) return {tr.done(tr("You lost against ") + name + scores), PushAction::GameResultWon};
    if (*own > *other) {
        return {tr.done(tr("You won against ") + name + scores,
                        victoryPost(name, reply.ownTotal, reply.opponentTotal, tr.language)),
                PushAction::GameResultLost};
    }
    return {tr.done(tr("The game between you and ") + name + tr(" was drawn") + scores), PushAction::GameResultDraw};
}

}  // namespace

ResultNews resultNews(const RoundUpdateReply& reply, MatchKind kind, MenuLanguage language) {
    const Wording tr{language};
    if (kind == MatchKind::MultiPlayer) {
        // Matches of this kind never yield a push, and their alerts name no totals.
        if (!reply.playedAll) return {};
        if (reply.gameOver) return {tr.seeHistory()};
        return {tr.done(tr("You have played all you rounds, wait for the others to see result!"))};
    }
    if (!reply.playedAll) return reply.opponentMayPlay ? ResultNews{.push = PushAction::RoundIsPlayable} : ResultNews{};
    if (reply.gameOver) return endOfMatch(reply, tr);
    return {tr.done(tr("You have played all your rounds: ") + reply.ownTotal +
                    tr(" points!\nNow wait for the opponent to finish the game!"))};
}

SharedPost victoryPost(std::string_view opponentName, std::string_view ownTotal, std::string_view opponentTotal,
                       MenuLanguage language) {
    const Wording tr{language};
    return {fmt::format("{}{}{}{}\n{}: {}", tr("I won against "), opponentName, tr(" in Quibbix!\nMe: "), ownTotal,
                        opponentName, opponentTotal),
            "trophy.png"};
}

}  // namespace quibbix::matches
