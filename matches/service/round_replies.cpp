/*
 * Reads the server's JSON replies about a round into plain structs. The verdict comes from fixed
 * phrases in the `Body` text, the rest from named or numbered fields, and the kind of match
 * decides which fields tell that play is over.
 */
#include "matches/service/round_replies.h"

#include "app/records/json_fields.h"

namespace quibbix::matches {
namespace {

RoundVerdict verdictOf(std::string_view body) {
    // Tested first, so a body with both "denied" and "succeed" counts as `Closed`.
    if (contains(body, "already played") || contains(body, "denied")) return RoundVerdict::Closed;
    return contains(body, "succeed") ? RoundVerdict::Succeeded : RoundVerdict::Unknown;
}

}  // namespace

StartRoundReply parseStartRoundReply(std::string_view reply) {
    const Json record = parseJson(reply);
    const Fields fields(record);
    const std::string body = fields.text("Body");
    const RoundVerdict verdict = verdictOf(body);
    // `Duplicate` replaces `Succeeded` and `Unknown`, but a closed round stays closed.
    const bool duplicate = verdict != RoundVerdict::Closed && contains(body, "Duplicate");
    return {duplicate ? RoundVerdict::Duplicate : verdict, parseRoundName(fields)};
}

RoundUpdateReply parseRoundUpdateReply(std::string_view reply, MatchKind kind) {
    const Json record = parseJson(reply);
    const Fields fields(record);
    const bool multi = kind == MatchKind::MultiPlayer;
    // In a multiplayer match the mere presence of `Result` means that all rounds are played.
    return {.verdict = verdictOf(fields.text("Body")),
            .round = parseRoundName(fields),
            .playedAll = multi ? fields.has("Result") : isTrue(fields["0"]),
            .gameOver = multi ? contains(fields.text("Result"), "allFinished") : isTrue(fields["2"]),
            .opponentMayPlay = isTrue(fields["8"]),
            .ownTotal = fields.text("1"),
            .opponentTotal = fields.text("3"),
            .opponentName = fields.text("4"),
            .opponentId = fields.text("6")};
}

}  // namespace quibbix::matches
