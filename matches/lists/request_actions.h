#pragma once

#include "app/app.h"
#include "matches/records/request_row.h"

namespace quibbix::matches {

enum class RequestAction {
    Accept,
    Remove,  ///< Declines somebody else's request.
    Abort,   ///< Withdraws the player's own.
    Start,   ///< Begins the player's own multi-player game with those who have accepted.
};

/// Accepting and starting draw the letters of the whole game, and leave the request's word list the current one.
void postRequestAction(App& app, const RequestRow& request, RequestAction action, ReplyHandler onReply,
                       const RequestOptions& options = {});

}  // namespace quibbix::matches
