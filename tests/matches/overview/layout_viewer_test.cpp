/*
 * Checks how a played layout is read from its JSON text and drawn as a board. The first number is
 * the highest index on the board, and the entries after it are letter, column and row.
 */
#include <gmock/gmock.h>

#include "matches/overview/played_layout.h"
#include "tests/matches/overview/overview_phone.h"

namespace quibbix::matches {
namespace {

TEST(LayoutViewer, ALayoutThatIsEmptyOrDoesNotFitTheBoardIsNone) {
    // The index must be a whole number from 0 to 24, and at least one letter must follow, so [0]
    // alone is none.
    for (const char* text : {"", "[-99]", "[0]", "not JSON", R"({"0":1,"1":2})", R"([25,["a",0,0]])",
                             R"([-1,["a",0,0]])", R"([1.5,["a",0,0]])", R"([1e18,["a",0,0]])"}) {
        EXPECT_FALSE(parsePlayedLayout(text)) << text;
    }
    EXPECT_TRUE(parsePlayedLayout(R"([24,["a",24,24]])"));
}

TEST(LayoutViewer, DrawsTheFirstLetterOfEachSquareAndNothingThatIsNotADie) {
    Json rounds = matchRounds({5}, {});
    // Highest index 3 makes a board of 4 by 4. Of all these entries only ä is drawn: b shares its
    // square, c and d lie outside, and the rest are no dice.
    rounds[0]["PlayerDice"] = R"([3,["ä",3,1],["b",3,1],["../images/mail",0,0],["c",4,0],["d",0,-1],[],7])";
    OverviewPhone phone;
    phone.openMatch(rounds);
    phone.tap(phone.onBar(1, 0.1F));
    phone.settle();
    // Squares are 80 apart, so column 3 and row 1 start at 240 and 80.
    EXPECT_EQ(phone.item("tilesSwe/Ä_green.png").box, (Rect{240, 80, 78.5F, 78.5F}));
    EXPECT_EQ(phone.count("tilesSwe/empty.png"), 15U);

    phone.choose("Back");
    EXPECT_EQ(phone.overlay(), "");
    EXPECT_EQ(phone.scene(), scene::matchOverview);
}

}  // namespace
}  // namespace quibbix::matches
