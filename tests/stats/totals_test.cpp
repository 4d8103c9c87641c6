/*
 * Checks the arithmetic behind the statistics without a screen. Rows are parsed from JSON,
 * totalsOf() narrows them to one mode and adds them up, and personalValuesOf() turns those totals,
 * a player's record and a given time into the texts to show.
 */
#include "app/records/timestamps.h"
#include "stats/totals/lang_stats.h"
#include "stats/totals/personal_values.h"
#include "tests/stats/stats_phone.h"

namespace quibbix::stats {
namespace {

using testing::ElementsAre;

TEST(Totals, KeepTheBestScoresAndSumTheRestOfTheRowsThatCount) {
    const auto rows = parseLangStats(
        jsonArray({statsRow("twl", 0, 1000), statsRow("sowpods", 0, 4, "10,,20,30"), statsRow("sowpods", 1, 20, "7"),
                   statsRow("saolNonStrict", 0, 3, "20"), statsRow("nsfOrdlisten", 0, 500, "9", 0),
                   statsRow("all", 0, 2000), statsRow("sowpods", 2, 300, "7")}));

    const TotalsRecord normal = totalsOf(rows, false);
    // Best scores are the highest of the counted rows, here the Swedish and English ones, while
    // the other figures are added.
    EXPECT_THAT((std::array{normal.Max3, normal.Max5, normal.Max10}), ElementsAre(104, 204, 304));
    EXPECT_THAT(
        (std::array{normal.Wins, normal.Losses, normal.Draws, normal.PlayedRounds, normal.Bingo, normal.TotalPoints}),
        ElementsAre(7, 2, 4, 8, 2, 350));
    // The empty entry is skipped, which leaves 10, 20, 30 beside a lone 20. Each place is divided
    // by both lists, even where one has ended: 30 / 2 = 15, 20 / 2 = 10, 30 / 2 = 15.
    EXPECT_THAT(normal.AvgArray, ElementsAre(15, 10, 15));
    EXPECT_EQ(totalsOf(rows, true).Wins, 20);
    // A list with Use 0 is missing from the totals but keeps its series.
    EXPECT_THAT(seriesOf(rows, false).at("nsfOrdlisten"), ElementsAre(9));
    EXPECT_THAT(seriesOf(rows, true), ElementsAre(testing::Pair("sowpods", ElementsAre(7))));
}

TEST(PersonalValues, DivideOnlyByWhatThereIs) {
    const UserRecord player{.Created = "2014-05-01 12:00:00"};
    const std::int64_t created = makeTimeStamp(player.Created).value_or(0);
    const struct {
        double rounds;
        int hours;
        std::string_view expected;
    } cases[]{
        {8, 36, "62.5, 12.5 %, 1 days, 5.3"}, {8, 12, "62.5, 12.5 %, 0 days, 16.0"},
        {8, 0, "62.5, 12.5 %, 0 days, 8.0"},  {8, -5, "62.5, 12.5 %, 0 days, 8.0"},
        {0, 36, "0, 0, 1 days, 0.0"},         {1e-320, 36, "0, 0, 1 days, 0.0"},
    };
    for (const auto& [rounds, hours, expected] : cases) {
        const PersonalValues values =
            personalValuesOf({.PlayedRounds = rounds, .Bingo = 1, .TotalPoints = 500}, player, created + hours * 3600L);
        EXPECT_EQ(fmt::format("{}, {}, {} days, {}", values.avgScr, values.perB, values.totDays, values.rPerDay),
                  expected);
    }
}

TEST(PersonalValues, TakeWhatIsNoNumberAsZero) {
    const auto rows = parseLangStats(R"([{"Language":"sowpods","Use":1,"Wins":"nan","Losses":"1e999","Draws":null,)"
                                     R"("PlayedRounds":2,"TotalPoints":"1e308","AvgArray":"inf,x,1e308,4"}])");
    const TotalsRecord totals = totalsOf(rows, false);
    const PersonalValues values = personalValuesOf(totals, {.Created = "soon"}, 1'000'000);
    // Unreadable entries keep their place as 0, and so does 1e308, although a double could hold
    // it.
    EXPECT_THAT(totals.AvgArray, ElementsAre(0, 0, 0, 4));
    EXPECT_THAT((std::array{values.totG, values.avgScr, values.totDays, values.rPerDay, values.lasAct}),
                ElementsAre("0", "0.0", "0", "2.0", "N/A"));
}

}  // namespace
}  // namespace quibbix::stats
