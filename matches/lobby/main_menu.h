#pragma once

#include "app/scenes/scene_hooks.h"
#include "app/scenes/screen.h"
#include "matches/lobby/lobby_table.h"

namespace quibbix::matches {

/// The lobby: the player's running games and requests, and the ways to everything else.
class MainMenu final : public Screen, public LobbyHooks {
public:
    explicit MainMenu(App& app);

    void reloadAll() override;

private:
    struct Arrival {
        unsigned reload = 0;  ///< The one that the list's records are from.
        bool undrawn = false;
    };

    void onWillShow(const SceneParams& params) override;
    void onShown() override;
    void onBack() override;

    Action leadTo(std::string_view name, Effect effect) const;
    /// These two answer where they end.
    float addTopButtons();
    float addPlayButton(float top);
    void addList(float top);

    void reloadMatches();
    void reloadRequests();
    void requestList(std::string_view endpoint, Arrival& arrival, std::function<void(const Reply&)> read);
    void stopSpinner();
    void loadFriends();
    void drawRows();
    void drawLists();
    void openAcceptedGame();
    bool isInFront() const { return scenes.currentName() == scene::mainMenu; }

    void choose(const LobbyEntry& entry);
    void visitProfile(const LobbyEntry& entry);

    Text& pullLabel_;
    LobbyTable* table_ = nullptr;
    std::vector<GameRow> games_;
    std::vector<RequestRow> requests_;
    unsigned lastReload_ = 0;
    Arrival gamesArrival_;
    Arrival requestsArrival_;
    std::optional<std::int64_t> acceptedGame_;
};

}  // namespace quibbix::matches
