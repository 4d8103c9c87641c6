/*
 * Tests the list logic and the age text without a phone or a server. Players go in through
 * setPlayers, and searchResult gives back what the viewer, the filter and the order leave of them.
 */
#include "matches/new_game/player_list.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "matches/new_game/player_summary.h"

namespace quibbix::matches {
namespace {

using Names = std::vector<std::string>;

Names namesIn(const PlayerList& list) {
    Names names;
    std::ranges::transform(list.searchResult(), std::back_inserter(names), &UserRecord::UserName);
    return names;
}

TEST(PlayerList, TheFilterGoesRoundTheLanguagesWithTheirExactSpellings) {
    // Already in the expected order by name, which ignores case, so the unfiltered round can be
    // compared with this same list. Upper and lower case do count for the filter: Englsih is kept
    // and english is not.
    const Names locales{"", "en", "en-GB", "english", "Englsih", "nb", "no", "norska", "sv", "svenska", "Swedish"};
    std::vector<UserRecord> players;
    for (const std::string& locale : locales) {
        players.push_back({.UserId = "2", .UserName = locale, .LanguageLocale = locale});
    }
    PlayerList list("1");
    list.setPlayers(players);
    for (const Names& kept : {Names{"en", "en-GB", "Englsih"}, Names{"sv", "svenska"}, Names{"nb", "no"}, locales}) {
        list.nextFilter();
        EXPECT_EQ(namesIn(list), kept);
    }
}

TEST(PlayerList, SortsByNameOrByActivityAndLeavesTheViewerOut) {
    const std::vector<UserRecord> players{
        {.UserId = "2", .UserName = "Zoe", .LastActivity = "2024-9-1 12:00:00"},
        {.UserId = "1", .UserName = "me", .LastActivity = "2024-12-01 12:00:00"},
        {.UserId = "3", .UserName = "adam", .LastActivity = "never"},
        {.UserId = "4", .UserName = "Bea", .LastActivity = "2024-10-01 12:00:00"},
    };
    PlayerList list("1");
    list.setPlayers(players);
    EXPECT_EQ(namesIn(list), (Names{"adam", "Bea", "Zoe"}));
    list.switchOrder();
    list.setPlayers(players);
    EXPECT_EQ(namesIn(list), (Names{"Bea", "Zoe", "adam"}));
}

TEST(PlayerSummary, TellsTheAgeInTheLargestUnitAndRoundsHalvesToEven) {
    // The unit is chosen before rounding, so 59:59 gives 60 minutes and one second short of two
    // days gives 48 hours. Ninety seconds are 1.5 minutes and 150 are 2.5, and both round to 2. A
    // clock behind the activity counts as zero.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-01-10 00:00:59", "59 seconds ago"},
        {"2024-01-10 00:01:30", "2 minutes ago"},
        {"2024-01-10 00:02:30", "2 minutes ago"},
        {"2024-01-10 00:59:59", "60 minutes ago"},
        {"2024-01-11 23:59:59", "48 hours ago"},
        {"2024-01-12 00:00:00", "2 days ago"},
        {"2024-01-12 12:00:00", "2 days ago"},
        {"2024-01-09 23:59:00", "0 seconds ago"},
        {"soon", "?"},
    };
    for (const auto& [now, text] : cases) {
        EXPECT_EQ(lastActivityText({.LastActivity = "2024-01-10 00:00:00", .TimeNow = now}, MenuLanguage::English),
                  text)
            << now;
    }
}

}  // namespace
}  // namespace quibbix::matches
