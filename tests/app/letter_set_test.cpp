/*
 * Checks the bags that dice are drawn from, the draw itself, and the names and scores of dice. A
 * fixed clock supplies the second that decides a draw.
 */
#include "app/words/letter_set.h"

#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "platform/system/random.h"
#include "platform/text/strings.h"
#include "tests/support/fixed_clock.h"

namespace quibbix {
namespace {

TEST(LetterSet, DiceComeFromABagOf98ThatLacksTheLanguagesForeignLetters) {
    const std::pair<WordList, std::string_view> cases[] = {{WordList::Twl, "abcdefghijklmnopqrstuvwxyz"},
                                                           {WordList::SaolNonStrict, "abcdefghijklmnoprstuvxyzäåö"},
                                                           {WordList::NsfOrdlisten, "abcdefghijklmnoprstuvwyäåö"}};
    for (const auto& [list, expected] : cases) {
        const LetterSet& letters = letterSetOf(list);
        EXPECT_EQ(std::reduce(letters.numberOfEach.begin(), letters.numberOfEach.end()), 98);

        Random random(0);
        // 100 rounds give 2000 dice, 20 a round, enough for the rare letters to turn up as well.
        const auto dice = splitCharacters(createDiceString(100, letters, random, FixedClock(1)));
        // The set sorts by bytes, so the expected letters end in äåö (C3 A4, C3 A5, C3 B6) and not
        // in åäö.
        const std::set seen(dice.begin(), dice.end());
        EXPECT_EQ(dice.size(), 2000U);
        EXPECT_EQ(std::accumulate(seen.begin(), seen.end(), std::string()), expected);
    }
}

TEST(LetterSet, TheClocksSecondDecidesTheDice) {
    Random random(0);
    const auto draw = [&](int rounds, int second) {
        return createDiceString(rounds, letterSetOf(WordList::Sowpods), random, FixedClock(second));
    };
    // One random serves both draws without a new seed, yet second 7 gives the same dice twice.
    EXPECT_EQ(draw(3, 7), draw(3, 7));
    EXPECT_NE(draw(3, 7), draw(3, 8));
    EXPECT_EQ(draw(0, 7), "");
}

TEST(LetterSet, OnlyLettersOfTheAlphabetNameADie) {
    const LetterSet& norwegian = letterSetOf(WordList::NsfOrdlisten);
    EXPECT_EQ(dieName("z", norwegian), "z");
    EXPECT_EQ(dieName("å", norwegian), "Å");
    EXPECT_EQ(dieName("Ö", norwegian), "Ö");
    EXPECT_EQ(letterScore("ä", norwegian), 6);
    EXPECT_EQ(letterScore("Ö", norwegian), 5);
    // Besides capitals, pairs and foreign letters, the list has path characters and a lone first
    // byte of a two-byte letter.
    for (const char* stranger : {"", "A", "ab", "ø", "/", "..", "\xC3"}) {
        EXPECT_EQ(dieName(stranger, norwegian), std::nullopt) << stranger;
    }
    EXPECT_EQ(dieName("å", letterSetOf(WordList::Sowpods)), std::nullopt);
}

}  // namespace
}  // namespace quibbix
