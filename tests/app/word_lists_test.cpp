/*
 * Checks that a word list is found by exact key or by number, and that 5 and "Sowpods" find
 * nothing.
 */
#include "app/words/word_lists.h"

#include <gtest/gtest.h>

namespace quibbix {
namespace {

TEST(WordLists, AreFoundByKeyAndByNumber) {
    EXPECT_EQ(findWordList("saolNonStrict"), WordList::SaolNonStrict);
    EXPECT_EQ(findWordList("3"), WordList::SaolNonStrict);
    EXPECT_EQ(findWordList("5"), std::nullopt);
    EXPECT_EQ(findWordList("Sowpods"), std::nullopt);
}

}  // namespace
}  // namespace quibbix
