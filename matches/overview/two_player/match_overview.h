/*
 * Declares the two-player overview, which plugs into the general overview screen through its
 * overrides and hears of the other player's record through friendDataIsSet(). The rounds and the
 * current offer are its own state, while the record itself lives in the shared `state`.
 */
#pragma once

#include "matches/overview/overview_screen.h"
#include "matches/overview/two_player/chat_button.h"
#include "matches/overview/two_player/duel_bar.h"
#include "matches/overview/two_player/match_rounds.h"

namespace quibbix::matches {

/// A two-player match, round by round.
class MatchOverview : public OverviewScreen, public ViewedPlayerHooks {
public:
    explicit MatchOverview(App& app) : OverviewScreen(app, MatchKind::TwoPlayer) {}

    void friendDataIsSet() override;

private:
    // Exactly one holds at a time, and show() derives the visibility of the controls from it.
    enum class Offer { Nothing, Rematch, Waiting, NextRound };

    void build() override;
    bool showRounds(std::string_view reply, bool isReload) override;
    void onAction() override;
    void getNumMessage() override;

    void addHead();
    void addControls();
    void drawTotals(const Duel& totals);
    void drawRound(Node& row, const Rect& bar, const RoundRow& round);

    Offer decideOffer() const;
    void show(Offer offer);
    // False as long as no record has come.
    bool otherIsDeleted() const { return state.currentFriendData && state.currentFriendData->isDeleted(); }

    const std::optional<UserRecord>& otherPlayer();
    void openChat();
    void openProfile();
    void askToSurrender();
    void shareVictory();

    std::vector<RoundRow> rounds_;
    // Kept so that onAction() knows what the shared action button stands for at the moment.
    Offer offer_ = Offer::Nothing;
    // These pointers don't own their widgets, which belong to the view, and are null until
    // build().
    Text* otherName_ = nullptr;
    Node* totalBar_ = nullptr;
    Text* waitingText_ = nullptr;
    ChatButton* chatButton_ = nullptr;
    Button* surrenderButton_ = nullptr;
};

}  // namespace quibbix::matches
