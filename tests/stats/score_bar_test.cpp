/*
 * Checks the share of the score bar that is drawn as losses, when the bar takes up new totals, and
 * from which screens a touch on it opens the statistics.
 */
#include "stats/score_bar/score_bar.h"

#include "app/services/score_bar.h"
#include "tests/stats/stats_phone.h"

namespace quibbix::stats {
namespace {

TEST(ScoreBar, IsRedForTheShareOfLosses) {
    EXPECT_EQ(lossShare({.Wins = 3, .Losses = 1}), 0.25F);
    EXPECT_EQ(lossShare({.Losses = 5}), 1);
    // Draws do not enter the share: with nothing won or lost it is one half, not 0 / 0.
    EXPECT_EQ(lossShare({.Draws = 4}), 0.5F);
    // Unchecked, 2 / (-1 + 2) would give 2, so the share is held at 1.
    EXPECT_EQ(lossShare({.Wins = -1, .Losses = 2}), 1);
}

TEST(ScoreBar, IsRedrawnWhenThePlayersRecordComes) {
    StatsPhone phone;
    phone.openStatistics();
    // New totals in the state do not show by themselves, nor after an empty reply. The bar takes
    // them up once a real record arrives.
    phone.state().totData = TotalsRecord{.Max3 = 120, .Wins = 5};
    phone.reply("get_user.php", "[]");
    EXPECT_EQ(phone.scoreBar(), "104 204 304 3 7");
    updateSb(phone.app());
    phone.reply("get_user.php", recordOf("1", "alice"));
    EXPECT_EQ(phone.scoreBar(), "120 0 0 0 5");
}

TEST(ScoreBar, OpensTheStatisticsFromAnyScreenButThemAndAProfile) {
    StatsPhone phone;
    phone.enter(scene::profile);
    phone.choose("Max score");
    EXPECT_EQ(phone.scene(), scene::profile);

    phone.enter(scene::find);
    phone.app().scenes.showOverlay(scene::sb, Modality::TouchesPass);
    phone.settle();
    phone.choose("Max score");
    EXPECT_EQ(phone.scene(), scene::statistics);
}

}  // namespace
}  // namespace quibbix::stats
