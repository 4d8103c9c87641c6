/*
 * Gives each scene and overlay name one constant, so that code which looks up a scene or compares
 * the current one does not spell the text itself. A mistyped constant fails to compile, where a
 * mistyped literal would just never match.
 */
#pragma once

#include <string_view>

namespace quibbix::scene {

inline constexpr std::string_view startscreen = "startscreen";
inline constexpr std::string_view loginUser = "loginUser";
inline constexpr std::string_view createAccount = "createAccount";
inline constexpr std::string_view find = "find";
inline constexpr std::string_view game = "game";
inline constexpr std::string_view scoreboard = "scoreboard";
inline constexpr std::string_view mainMenu = "mainMenu";
inline constexpr std::string_view play = "play";
inline constexpr std::string_view matchOverview = "matchOverview";
inline constexpr std::string_view multiMatchOverview = "multiMatchOverview";
inline constexpr std::string_view history = "history";
inline constexpr std::string_view matches = "matches";
inline constexpr std::string_view statistics = "statistics";
inline constexpr std::string_view profile = "profile";
inline constexpr std::string_view settings = "settings";

// For callers that know the kind of match but not the screen: true gives `multiMatchOverview`,
// false `matchOverview`. Both scenes offer `OverviewHooks`, so the result can be used for that
// lookup.
constexpr std::string_view overviewOf(bool isMultiplayer) {
    return isMultiplayer ? multiMatchOverview : matchOverview;
}

// Overlays.
inline constexpr std::string_view intro = "intro";
inline constexpr std::string_view chat = "chat";
inline constexpr std::string_view sam = "sam";
inline constexpr std::string_view sb = "sb";
inline constexpr std::string_view graph = "graph";

}  // namespace quibbix::scene
