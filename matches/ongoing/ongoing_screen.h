#pragma once

#include "app/scenes/screen.h"
#include "matches/lists/request_actions.h"
#include "matches/ongoing/name_list.h"
#include "matches/records/game_row.h"

namespace quibbix::matches {

/// The running two-player matches and the requests for them, as two plain lists. No other screen leads here.
class OngoingScreen final : public Screen {
public:
    explicit OngoingScreen(App& app);

private:
    void onWillShow(const SceneParams& /*params*/) override { reloadBoth(); }
    void onShown() override;
    void onBack() override { app.go(scene::mainMenu, Effect::SlideRight); }

    NameList& addList(TextKey title, const Rect& box);

    void reloadMatches();
    void reloadRequests();
    void reloadBoth();
    void refresh();
    template <class Record>
    std::vector<NameRow> rowsOf(const std::vector<Record>& records);

    void askAbout(const GameRow& game);
    void askAbout(const RequestRow& request);
    App::Choice requestChoice(TextKey label, const RequestRow& request, RequestAction action);

    NameList* games_ = nullptr;
    NameList* requests_ = nullptr;
};

}  // namespace quibbix::matches
