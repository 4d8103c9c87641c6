#pragma once

#include "matches/new_game/picks.h"
#include "matches/service/request_dialog.h"

namespace quibbix::matches {

struct InvitationActions {
    Action onPicksChanged;
    std::function<void(bool specialMode)> onInvite;
};

/// Shows the picked players, lets one be struck off, and sets the terms of their game.
class InvitationDialog : public RequestDialog {
public:
    InvitationDialog(Stage& stage, App& app, Picks& picks, InvitationActions actions);

private:
    void showSlots();
    void rowRenderMultiPlayer(Node& row, std::size_t slot);

    Picks& picks_;
    InvitationActions actions_;
    Node* slots_ = nullptr;
};

}  // namespace quibbix::matches
