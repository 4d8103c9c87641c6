#pragma once

#include "app/services/push.h"
#include "matches/service/round_replies.h"

namespace quibbix::matches {

/// What a recorded round means for the player and for the opponent.
struct ResultNews {
    std::optional<QueuedAlert> alert;
    std::optional<PushAction> push;
};

ResultNews resultNews(const RoundUpdateReply& reply, MatchKind kind, MenuLanguage language);

SharedPost victoryPost(std::string_view opponentName, std::string_view ownTotal, std::string_view opponentTotal,
                       MenuLanguage language);

}  // namespace quibbix::matches
