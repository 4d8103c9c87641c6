#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "matches/overview/round_list.h"
#include "matches/overview/round_records.h"
#include "matches/records/overview_params.h"
#include "matches/service/round_replies.h"
#include "platform/widgets/button.h"
#include "round/summary/finished_round.h"

namespace quibbix::matches {

/// What the two overviews have in common: loading the rounds, the way into a round and back, and the controls.
class OverviewScreen : public Screen, public OverviewHooks {
public:
    void reloadRounds() final;
    void reloadRoundsHistory(bool history) final;

protected:
    OverviewScreen(App& app, MatchKind kind);

    /// Builds the rest of the screen, for the match just entered.
    virtual void build() = 0;
    /// False when the reply is of no use, and nothing has changed.
    virtual bool showRounds(std::string_view reply, bool isReload) = 0;
    virtual void onAction() { startNextRound(); }
    /// Only two players have a chat.
    virtual void getNumMessage() {}

    const GameRow& match() const { return entry.gameRow; }
    Side ownSide() const { return match().sideOf(state.currentUser); }

    /// The action button works while there is a round on offer. A start takes the offer, until the next reload.
    void offerRound(std::optional<NextRound> next) { offered_ = std::move(next); }
    void startNextRound();

    void showLayout(const Play& play);
    void refuseLayout();
    /// The corner spinner takes the place of the word list's name.
    void showBusy(bool busy);
    void leaveFor(std::string_view name);

    /// A callback that ends when the player leaves this match.
    auto duringVisit(auto callback) const { return visit_->whileAlive(std::move(callback)); }

    const OverviewLayout places;
    OverviewParams entry;  ///< Its `isHistory` also turns true when the match ends.
    RoundList* list = nullptr;
    Button* actionButton = nullptr;

private:
    struct Visit : Lifetime {};

    void onWillShow(const SceneParams& params) final;
    void onShown() final;
    void onWillLeave() final { reloadTimer_.cancel(); }
    void onBack() final { leaveFor(entry.isHistory ? scene::history : scene::mainMenu); }

    void open(const OverviewParams& params);
    void addCommonControls();
    void handIn(const round::FinishedRound& finished);
    void reload();
    void requestRounds(bool isReload);
    void onStartReply(const NextRound& next, const StartRoundReply& reply);
    void enterRound(const NextRound& next, bool withLetters);
    void onRequestFailed();
    bool isOpponent() const { return kind_ == MatchKind::TwoPlayer && ownSide() == Side::Opponent; }

    MatchKind kind_;
    std::unique_ptr<Visit> visit_ = std::make_unique<Visit>();
    std::optional<NextRound> offered_;
    bool starting_ = false;
    unsigned lastRequest_ = 0;
    unsigned shownRequest_ = 0;
    Text* pullHint_ = nullptr;
    Text* wordListName_ = nullptr;
    Subscription reloadTimer_;
};

}  // namespace quibbix::matches
