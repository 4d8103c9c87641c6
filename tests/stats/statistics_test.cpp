/*
 * Drives the statistics screen and its three tables, which lie side by side as Achievements,
 * Personal and Ranking. The tests open the screen, feed it the rows per word list and the player's
 * record, and compare the personal values and the score bar with sums that follow from the made-up
 * rows. Flags, the special switch, taps on tabs and swipes then change what is counted or shown.
 * Further tests cover replies that are broken, dropped or late, and what is kept when the player
 * goes to a profile and comes back.
 */
#include "tests/stats/stats_phone.h"

namespace quibbix::stats {
namespace {

using testing::ElementsAre;

// The scores lie on two sides of the medal limits: 2101 earns platinum, and 1700 is still bronze,
// while the 1701 in recordOf() is already silver.
const std::string globalRanking = R"([{"UserId":"2","UserName":"bob","GlobalScore":"2101"},)"
                                  R"({"UserId":"1","UserName":"alice","GlobalScore":"1700"}])";
const std::string friendRanking = R"([{"UserId":"3","UserName":"carol","GlobalScore":"1500"}])";

class Statistics : public testing::Test {
protected:
    void showTable(std::string_view tab) {
        phone.tap(tab);
        // The wait lets the table come to rest before a test looks at the screen or touches it
        // again.
        phone.wait(700ms);
    }

    void swipe(float by) {
        phone.drag({160, 200}, {160 + by, 200});
        phone.wait(200ms);
    }

    std::string tableInView() const {
        if (phone.sees("achievements/bar.png")) return "Achievements";
        // Ranking is merely what remains when neither of the other two shows its mark, so the
        // swipe test looks for the Friends button as well.
        return phone.sees("Username:") ? "Personal" : "Ranking";
    }

    StatsPhone phone;
};

TEST_F(Statistics, ShowsThePersonalValuesWhenTheLaterReplyIsIn) {
    std::array<std::pair<std::string, std::string>, 2> replies{
        {{"get_all_lang_stats.php", usualStats()}, {"get_other_user.php", recordOf("1", "alice")}}};
    // The second round swaps the replies, so each of them is once the first and once the last to
    // arrive.
    for (int order = 0; order < 2; ++order, std::swap(replies[0], replies[1])) {
        phone.enter(scene::find);
        phone.enter(scene::statistics);
        // Both requests carry the same body, in which the player asks about herself as the other
        // user.
        EXPECT_EQ(phone.net.last(replies[0].first).body, "userId=1&otherUser=1&personalSecret=s3cret");
        phone.reply(replies[0].first, replies[0].second);
        // One reply alone fills in nothing, whichever it is: the wins need the rows, the global
        // score needs the record, and both wait for the pair.
        EXPECT_EQ(phone.valueOf("Wins:"), "0");
        EXPECT_EQ(phone.valueOf("Global score:"), "");

        phone.reply(replies[1].first, replies[1].second);
        EXPECT_TRUE(phone.sees("images/silver.png"));
        // The sums run over the English, Swedish and Norwegian rows in normal mode. Games are 7 +
        // 3 + 6 = 16, the average is 350 points / 12 rounds = 29.2, and 3 bingo rounds out of 12
        // make 25.0 %. Dates lose their time of day.
        const std::pair<std::string_view, std::string_view> rows[]{{"Username:", "alice"},
                                                                   {"Global rank place:", "12"},
                                                                   {"Global score:", "1701"},
                                                                   {"First game:", "2014-05-01"},
                                                                   {"Last activity:", "2015-06-02"},
                                                                   {"Best 3 round score:", "104"},
                                                                   {"Best 5 round score:", "204"},
                                                                   {"Best 10 round score:", "304"},
                                                                   {"Average score/round:", "29.2"},
                                                                   {"Total rounds:", "12"},
                                                                   {"Total score:", "350"},
                                                                   {"Total games:", "16"},
                                                                   {"Wins:", "7"},
                                                                   {"Losses:", "3"},
                                                                   {"Draws:", "6"},
                                                                   {"Total bingo rounds:", "3"},
                                                                   {"Bingo percentage:", "25.0 %"}};
        for (const auto& [label, value] : rows) {
            EXPECT_EQ(phone.valueOf(label), value) << label;
        }
    }
}

TEST_F(Statistics, FlagsAndTheSwitchNarrowTheTotalsAndTheScoreBar) {
    phone.openStatistics();
    EXPECT_EQ(phone.scoreBar(), "104 204 304 3 7");

    // Here a shaded flag marks a list that is left out, the reverse of the profile screen. Without
    // Swedish, the English and Norwegian rows leave 3 + 0 wins and 1 + 1 losses.
    phone.tapFlag(swedishFlag);
    EXPECT_TRUE(phone.isShaded(swedishFlag));
    EXPECT_FALSE(phone.isShaded(englishFlag));
    EXPECT_EQ(phone.scoreBar(), "103 203 303 2 3");
    EXPECT_EQ(phone.valueOf("Wins:"), "3");

    // In special mode only the English row with 20 wins exists, so leaving English out as well
    // empties the bar.
    phone.flipSpecial();
    EXPECT_EQ(phone.scoreBar(), "120 220 320 1 20");
    phone.tapFlag(englishFlag);
    EXPECT_EQ(phone.scoreBar(), "0 0 0 0 0");

    // The flags keep their setting across the switch. English is still out when normal mode
    // returns, and the tap brings Swedish back, which gives 4 + 0 wins.
    phone.flipSpecial();
    phone.tapFlag(swedishFlag);
    EXPECT_EQ(phone.scoreBar(), "104 204 304 2 4");
}

TEST_F(Statistics, BrokenRepliesLeaveTheDefaults) {
    for (const std::string& broken : brokenReplies) {
        for (const char* endpoint : {"get_all_lang_stats.php", "get_other_user.php", "get_global_rank.php"}) {
            phone.net.answer(endpoint, broken);
        }
        phone.enter(scene::find);
        phone.enter(scene::statistics);
        phone.settle();
        // A tap makes the screen count again, which must also work when no rows were ever read.
        phone.tapFlag(swedishFlag);
        EXPECT_EQ(phone.valueOf("Bingo percentage:"), "0 %") << broken;
        EXPECT_FALSE(phone.state().totData);
        showTable("Ranking");
        EXPECT_FALSE(phone.sees("images/middle.png")) << broken;
    }
}

TEST_F(Statistics, ASwipeTurnsToTheNeighbourOncePastAQuarterOfTheWidth) {
    phone.openStatistics();
    // The table is two margins narrower than the screen, so its right edge has that much less to go.
    const float leftward = 80 - 2 * phone.app().layout.margin;
    // Each swipe starts from the table where the one before ended, so the order matters. Exactly
    // 80 is not enough and 81 is. At either end a further swipe in the same direction stays where
    // it is.
    const std::pair<float, std::string_view> swipes[]{{80, "Personal"},
                                                      {81, "Achievements"},
                                                      {150, "Achievements"},
                                                      {-150, "Personal"},
                                                      {-leftward + 1, "Personal"},
                                                      {-leftward - 1, "Ranking"},
                                                      {-150, "Ranking"},
                                                      {150, "Personal"}};
    // A swipe that falls short must bring the table back to this very place, and so must a return
    // from a neighbour.
    const float restingPlace = phone.item("Username:").box.x;
    for (const auto& [by, table] : swipes) {
        swipe(by);
        EXPECT_EQ(tableInView(), table) << by;
        EXPECT_EQ(phone.sees("Friends"), table == "Ranking");
        if (table == "Personal") {
            EXPECT_NEAR(phone.item("Username:").box.x, restingPlace, 0.01);
        }
    }
    // Swiping to the ranking asks for it once, and the next swipe, which stays there, does not ask
    // again while the reply is open.
    EXPECT_EQ(phone.net.sent("get_global_rank.php").size(), 1);
}

TEST_F(Statistics, ASwipeThatBeginsOnAFlagIsNoTap) {
    phone.openStatistics();
    const Point flag = phone.flagLayers(swedishFlag).at(0).box.centre();
    // A finger that moves 9 still counts as a tap and shades the flag. One that moves 12 is a
    // swipe; as a second tap it would have taken the shade away again.
    phone.drag(flag, flag - Point{9, 0});
    EXPECT_TRUE(phone.isShaded(swedishFlag));
    phone.drag(flag, flag - Point{12, 0});
    EXPECT_TRUE(phone.isShaded(swedishFlag));
}

TEST_F(Statistics, EachRankingIsAskedForUntilItHasCome) {
    phone.openStatistics();
    showTable("Ranking");
    EXPECT_TRUE(phone.sees(spinner));
    phone.drop("get_global_rank.php");
    EXPECT_EQ(phone.takeAlert(), unexpectedError);
    // The failure is told once, and taking the alert leaves none behind.
    EXPECT_EQ(phone.takeAlert(), "");

    // The dropped ranking is asked for again on the next visit to its table.
    showTable("Ranking");
    phone.choose("Friends");
    phone.reply("get_friend_rank.php", friendRanking);
    // The global ranking arrives while the friends are in view. It is kept for later and must not
    // replace the list on the screen.
    phone.reply("get_global_rank.php", globalRanking);
    EXPECT_EQ(phone.valueOf("1: carol"), "1500");
    EXPECT_FALSE(phone.sees("1: bob"));

    phone.net.forgetSent();
    phone.choose("Global");
    EXPECT_EQ(phone.valueOf("2: alice"), "1700");
    EXPECT_TRUE(phone.sees("images/platinum.png") && phone.sees("images/bronze.png"));
    phone.choose("Friends");
    EXPECT_TRUE(phone.sees("1: carol"));
    // Both lists are in by now, so going back and forth sends nothing.
    EXPECT_THAT(phone.net.endpoints(), ElementsAre());
}

TEST_F(Statistics, StaysAsItWasOverAVisitToAProfile) {
    phone.openStatistics();
    phone.tapFlag(swedishFlag);
    showTable("Ranking");
    phone.reply("get_global_rank.php", globalRanking);
    // The player's own row opens no profile, so no record is requested.
    phone.choose("2: alice");
    EXPECT_EQ(phone.net.open("get_other_user.php"), 0);
    phone.choose("1: bob");
    phone.reply("get_other_user.php", recordOf("2", "bob"));
    ASSERT_EQ(phone.scene(), scene::profile);
    phone.reply("get_all_lang_stats.php", jsonArray({statsRow("sowpods", 0, 50)}));
    EXPECT_EQ(phone.scoreBar(), "150 250 350 1 50");

    phone.net.forgetSent();
    phone.back();
    phone.settle();
    // Coming back asks only for the rows again, since the profile put bob's into the score bar.
    // The ranking is still there without a new request.
    EXPECT_THAT(phone.net.endpoints(), ElementsAre("set_goal_done.php", "get_all_lang_stats.php"));
    EXPECT_TRUE(phone.sees("1: bob"));
    phone.reply("get_all_lang_stats.php", usualStats());
    // Swedish is still left out, as it was before the visit: 3 wins instead of 7.
    EXPECT_EQ(phone.scoreBar(), "103 203 303 2 3");

    phone.back();
    phone.settle();
    EXPECT_EQ(phone.scene(), scene::find);
    EXPECT_EQ(phone.overlay(), "");
}

TEST_F(Statistics, LateRepliesDoNotReachTheNextScreen) {
    phone.enter(scene::statistics);
    phone.choose("Back");
    phone.reply("get_all_lang_stats.php", usualStats());
    // Even a failure goes unmentioned once the screen that asked has been left.
    phone.drop("get_other_user.php");
    EXPECT_FALSE(phone.state().totData);
    EXPECT_EQ(phone.overlay(), "");
    EXPECT_EQ(phone.takeAlert(), "");
}

TEST_F(Statistics, ARecordThatAnEarlierVisitAskedForOpensNoProfile) {
    phone.openStatistics();
    showTable("Ranking");
    phone.reply("get_global_rank.php", globalRanking);
    phone.choose("1: bob");
    phone.choose("Back");
    phone.enter(scene::statistics);
    // Bob was chosen during the visit before, so his record must not carry the player away from
    // the new one.
    phone.reply("get_other_user.php", recordOf("2", "bob"));
    EXPECT_EQ(phone.scene(), scene::statistics);
}

TEST_F(Statistics, GoalsGoByTheirNumbersAndAreSharedOnlyInASocialSession) {
    State& state = phone.state();
    // Goals are numbered from 1 and the flags from 0, so goal 28 sits at index 27.
    state.goalArray.flags.resize(39);
    state.goalArray.flags[1 - 1] = state.goalArray.flags[28 - 1] = true;
    state.hasFacebook = true;
    phone.openStatistics();
    showTable("Achievements");
    // The two reached goals make 20 points together.
    EXPECT_TRUE(phone.sees("20/8370"));
    EXPECT_TRUE(phone.sees("Get 5 bingo (10)\n(Special mode)"));
    EXPECT_TRUE(phone.sees("achievements/bingoNormal.png") && phone.sees("achievements/bingo5Special.png"));
    // Having an account is not enough for the share button; the session must be a social one too,
    // as it is after the change below.
    EXPECT_FALSE(phone.sees("achievements/bingo10Normal.png") || phone.sees("images/fbLogo.png"));

    state.notFacebookNow = false;
    phone.enter(scene::find);
    phone.enter(scene::statistics);
    showTable("Achievements");
    // There is one button for each of the two reached goals.
    EXPECT_EQ(phone.count("images/fbLogo.png"), 2);
    phone.tap("images/fbLogo.png");
    EXPECT_EQ(state.facebookMode, FacebookMode::PostGoal);
}

}  // namespace
}  // namespace quibbix::stats
