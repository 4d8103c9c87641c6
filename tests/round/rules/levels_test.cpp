/*
 * Pins the boards that a round can be played on and the rule that chooses between them. Random
 * boards have to come out the same everywhere, so draws and rows are compared with literal values.
 * Choices are gathered by outcomes into a set, which shows both that nothing unexpected turns up
 * and that every expected board does.
 */
#include "round/rules/levels/levels.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "platform/system/random.h"
#include "platform/text/strings.h"
#include "round/rules/levels/board_generator.h"
#include "round/rules/levels/level_tables.h"
#include "tests/support/fixed_clock.h"

namespace quibbix::round {
namespace {

using testing::ElementsAre;

// The random board is derived from these letters, so changing them changes the literal rows below.
const std::vector<std::string> letters = splitCharacters("abcdefghijklmnopqrst");

// One digit per square; this stays readable because the premiums are numbered below ten.
std::string codesOf(std::span<const Premium> row) {
    std::string codes;
    for (const Premium square : row) {
        codes += std::to_string(static_cast<int>(square));
    }
    return codes;
}

/// Every board that the request gives over a minute.
std::set<std::optional<LevelGrid>> outcomes(const LevelRequest& request) {
    std::set<std::optional<LevelGrid>> levels;
    // One generator runs through all sixty calls while the clock moves on a second each time, so a
    // choice may depend on either. The fixed seed keeps the result repeatable.
    Random random(0);
    for (int second = 0; second < 60; ++second) {
        levels.insert(chooseLevel(request, letters, random, FixedClock(second)));
    }
    return levels;
}

TEST(Levels, EveryPhoneDrawsTheSameRandomBoard) {
    BoardGenerator generator(0x6AA8);
    // 625 is one draw for each square of a 25 by 25 board. The last draw is checked too, as a
    // small slip in the arithmetic may show late in the sequence.
    std::vector<int> draws(625);
    std::ranges::generate(draws, [&] { return generator.between(1, 77); });
    EXPECT_THAT(std::span(draws).first(10), ElementsAre(3, 21, 3, 14, 70, 39, 47, 63, 64, 5));
    EXPECT_EQ(draws.back(), 66);

    const LevelGrid board = randomBoard(letters);
    EXPECT_EQ(codesOf(board.front()), "0000100230000000000300600");
    EXPECT_EQ(codesOf(board.back()), "0300007603100000000032401");
    // The same letters in another order give another board.
    EXPECT_NE(board, randomBoard(splitCharacters("bacdefghijklmnopqrst")));
}

TEST(Levels, TheFirstIsSymmetricAndHasItsQuotaOfEachSquare) {
    const LevelGrid& level = onlineLevels[0];
    std::array<int, 9> counts{};
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            // Checked access throws on a premium numbered above 8 instead of counting it in the
            // wrong place.
            ++counts.at(static_cast<int>(level[row][col]));
            EXPECT_EQ(level[row][col], level[col][row]);
            // Together with the diagonal symmetry above, this mirror also makes top and bottom
            // alike.
            EXPECT_EQ(level[row][col], level[row][boardSize - 1 - col]);
        }
    }
    EXPECT_THAT(counts, ElementsAre(520, 28, 28, 24, 21, 0, 0, 0, 4));
}

TEST(Levels, Choice) {
    using Levels = std::set<std::optional<LevelGrid>>;
    const LevelGrid given{{{Premium::TWN}}};
    const Levels anyOnline{onlineLevels[0], onlineLevels[1], onlineLevels[2], randomBoard(letters)};

    // A server level alone gives no board; it takes a special level to bring it in, and then it
    // wins over the number. Numbers 1 to 3 count from one, so 2 is onlineLevels[1], and 4 is the
    // random board. Any other number draws among those four. Offline overrides all of this with
    // the practice levels.
    EXPECT_EQ(outcomes({.serverLevel = given}), Levels{std::nullopt});
    EXPECT_EQ(outcomes({.specialLevel = 4, .serverLevel = given}), Levels{given});
    EXPECT_EQ(outcomes({.specialLevel = 2}), Levels{onlineLevels[1]});
    EXPECT_EQ(outcomes({.specialLevel = 4}), Levels{randomBoard(letters)});
    for (const int level : {0, 5, -1}) {
        EXPECT_EQ(outcomes({.specialLevel = level}), anyOnline) << level;
    }
    EXPECT_EQ(outcomes({.specialLevel = 4, .serverLevel = given, .isOffline = true}),
              Levels(practiceLevels.begin(), practiceLevels.end()));
}

}  // namespace
}  // namespace quibbix::round
