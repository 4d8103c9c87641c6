#pragma once

// What services ask of screens that they do not know. The scene named implements the interface, and the caller finds it
// with `scenes.current<Interface>(name)` or `scenes.loaded<Interface>(name)`.
namespace quibbix {

/// `mainMenu`
struct LobbyHooks {
    virtual ~LobbyHooks() = default;
    virtual void reloadAll() = 0;
};

/// `matchOverview`, `multiMatchOverview`
struct OverviewHooks {
    virtual ~OverviewHooks() = default;
    virtual void reloadRounds() = 0;
    virtual void reloadRoundsHistory(bool isHistory) = 0;
};

/// `history`
struct HistoryHooks {
    virtual ~HistoryHooks() = default;
    virtual void reloadMatches() = 0;
};

/// `game`
struct RoundHooks {
    virtual ~RoundHooks() = default;
    /// The app is being suspended: the start cover hides the board.
    virtual void coverBoard() = 0;
    virtual void suspendFix() = 0;
};

/// `matchOverview`, `statistics`, `profile`
struct ViewedPlayerHooks {
    virtual ~ViewedPlayerHooks() = default;
    virtual void friendDataIsSet() = 0;
};

/// `play`
struct FinderHooks {
    virtual ~FinderHooks() = default;
    virtual void showTextFields() = 0;
};

/// `sb`
struct ScoreBarHooks {
    virtual ~ScoreBarHooks() = default;
    virtual void updatePic() = 0;
};

}  // namespace quibbix
