/*
 * Ties each scene name to a factory for the class that shows it. The Game's constructor calls
 * `defineScenes`, which only registers the factories with `app.scenes`; a screen is constructed
 * when its factory is called. Most factories pass on the app alone, but the round scene and the
 * chart overlay also get a cache that the Game owns.
 */
#include "app/accounts/create_account_screen.h"
#include "app/accounts/login_screen.h"
#include "app/social/invite_screen.h"
#include "app/start/start_screen.h"
#include "main/game.h"
#include "matches/chat/chat_overlay.h"
#include "matches/history/history_screen.h"
#include "matches/lobby/main_menu.h"
#include "matches/new_game/new_game_screen.h"
#include "matches/ongoing/ongoing_screen.h"
#include "matches/overview/layout_viewer.h"
#include "matches/overview/multi_player/multi_match_overview.h"
#include "matches/overview/two_player/match_overview.h"
#include "matches/tutorial/tutorial_overlay.h"
#include "round/scene/round_scene.h"
#include "round/summary/summary_screen.h"
#include "settings/menu/settings_screen.h"
#include "stats/charts/chart_overlay.h"
#include "stats/profile/profile_screen.h"
#include "stats/score_bar/score_bar.h"
#include "stats/statistics/statistics_screen.h"

namespace quibbix {
namespace {

/// The scene is constructed from the app and the services given.
template <class Kind, class... Services>
void define(std::string_view name, App& app, Services&... services) {
    // The factory holds references to the app and the services, not copies, so they must still
    // exist whenever it is called. `Kind` is named by the caller and the services are deduced:
    // with `bloomArray` given, it calls `std::make_unique<round::RoundScene>(app, bloomArray)`.
    app.scenes.define(name, [&app, &services...] { return std::make_unique<Kind>(app, services...); });
}

}  // namespace

void Game::defineScenes() {
    define<StartScreen>(scene::startscreen, app);
    define<LoginScreen>(scene::loginUser, app);
    define<CreateAccountScreen>(scene::createAccount, app);
    define<InviteScreen>(scene::find, app);

    define<stats::StatisticsScreen>(scene::statistics, app);
    define<stats::ProfileScreen>(scene::profile, app);
    define<stats::ScoreBar>(scene::sb, app);
    // The cache is a member of the Game, so each overlay made here shares the same one.
    define<stats::ChartOverlay>(scene::graph, app, chartArray);

    define<matches::MainMenu>(scene::mainMenu, app);
    define<matches::HistoryScreen>(scene::history, app);
    define<matches::OngoingScreen>(scene::matches, app);
    define<matches::MatchOverview>(scene::matchOverview, app);
    define<matches::MultiMatchOverview>(scene::multiMatchOverview, app);
    define<matches::LayoutViewer>(scene::sam, app);

    define<round::RoundScene>(scene::game, app, bloomArray);
    define<round::SummaryScreen>(scene::scoreboard, app);
    define<settings::SettingsScreen>(scene::settings, app);
    define<matches::NewGameScreen>(scene::play, app);
    define<matches::ChatOverlay>(scene::chat, app);
    define<matches::TutorialOverlay>(scene::intro, app);
}

}  // namespace quibbix
