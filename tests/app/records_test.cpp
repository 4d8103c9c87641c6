/*
 * Tests the checks on typed text and the parsers for what the server sends. Input that cannot be
 * read gives false or an empty optional, and the tables show on which side of the line each text
 * falls.
 */
#include <gtest/gtest.h>

#include "app/records/json_fields.h"
#include "app/records/timestamps.h"
#include "app/records/user_record.h"
#include "app/state/validators.h"

namespace quibbix {
namespace {

TEST(Validators, DrawTheirLines) {
    // "ååå" passes as a password because length is counted in bytes: each å takes two in UTF-8,
    // which makes six, as in "123456". A mail address is looked for inside the text, so words
    // around it do no harm.
    const struct {
        bool (*test)(std::string_view);
        std::vector<const char*> accepted;
        std::vector<const char*> refused;
    } cases[] = {
        {testPassword, {"123456", "ååå"}, {"", "12345"}},
        {testUsername, {"abc", "Abcdef12"}, {"ab", "abcdefghi", "a_b", "åsa"}},
        {testMail,
         {"a@b.se", "write to a@b.se today", "x@@y a+%@b-c.d.museum"},
         {"", "a@b.s", "ab.se", "@b.se", "a@.se", "a @b.se", "a@b c.se"}},
    };
    for (const auto& [test, accepted, refused] : cases) {
        for (const char* text : accepted) {
            EXPECT_TRUE(test(text)) << text;
        }
        for (const char* text : refused) {
            EXPECT_FALSE(test(text)) << text;
        }
    }
}

TEST(TimeStamps, AreFoundAnywhereOrNotAtAll) {
    // From 23:59:59 to nine seconds past the next midnight is 10 seconds; the text around the
    // second stamp is skipped.
    EXPECT_EQ(makeTimeStamp("2014-02-01 00:00:09").value() - makeTimeStamp("7: 2014-01-31 23:59:59Z").value(), 10);
    for (const char* text : {"", "null", "2014-01-31", "2014-01-31T23:59:59", "99999999999-01-31 23:59:59"}) {
        EXPECT_EQ(makeTimeStamp(text), std::nullopt) << text;
    }
}

TEST(Records, ABadRowOrFieldSpoilsOnlyItself) {
    // Of five elements, 7, null and the object without an id drop out. In the row with id 2 the
    // byte FF becomes U+FFFD and the score 1e300 is left empty, but the row stays.
    const auto players = parseUserRecords(
                             "[7,null,{\"UserName\":\"no id\"},"
                             "{\"UserId\":2,\"UserName\":\"b\xFF\",\"GlobalScore\":\"1e300\",\"Mail\":[]},"
                             "{\"UserId\":\"3\",\"GlobalScore\":\"1701\"}]")
                             .value();
    ASSERT_EQ(players.size(), 2U);
    EXPECT_EQ(players[0].UserId, "2");
    EXPECT_EQ(players[0].UserName, "b\uFFFD");
    EXPECT_EQ(players[0].GlobalScore, std::nullopt);
    EXPECT_EQ(players[1].GlobalScore, 1701);

    // Nesting 100,000 deep has to be refused like any other bad text, without exhausting the
    // stack.
    for (const std::string& text :
         {std::string("{}"), std::string("[{"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(parseUserRecords(text));
    }
}

TEST(Records, AServerLevelIsAWholeGridOfKnownCodesOrAbsent) {
    Json grid(25, Json(25, 0));
    grid[1][2] = 8;
    EXPECT_EQ(asLevelGrid(grid).value()[1][2], Premium::TWN);
    EXPECT_EQ(asLevelGrid(grid.dump()), asLevelGrid(grid));

    // 8 was accepted above, 9 is not. One bad code in the very last cell is enough to refuse the
    // whole grid.
    for (const Json& code : {Json(9), Json(-1), Json(1.5), Json()}) {
        Json spoiled = grid;
        spoiled[24][24] = code;
        EXPECT_FALSE(asLevelGrid(spoiled)) << code;
    }
    // Leaves one row with 24 cells instead of 25.
    grid[3].erase(0);
    EXPECT_FALSE(asLevelGrid(grid));
}

}  // namespace
}  // namespace quibbix
