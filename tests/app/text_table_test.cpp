/*
 * Checks that the text table has unique keys and that both languages are filled in and can be
 * joined with other text in the same way.
 */
#include "app/texts/text_table.h"

#include <set>
#include <string_view>

#include <gtest/gtest.h>

namespace quibbix {
namespace {

constexpr std::string_view glue = " \n";

// For text made only of glue the search finds nothing and the whole text is returned; trailingGlue
// does the same because npos + 1 wraps to 0.
std::string_view leadingGlue(std::string_view text) {
    return text.substr(0, text.find_first_not_of(glue));
}

std::string_view trailingGlue(std::string_view text) {
    return text.substr(text.find_last_not_of(glue) + 1);
}

TEST(TextTable, HasEachKeyOnceWithBothTexts) {
    std::set<std::string_view> keys;
    for (const TextEntry& entry : lang) {
        SCOPED_TRACE(entry.key);
        EXPECT_TRUE(keys.insert(entry.key).second);
        EXPECT_FALSE(entry.english.empty());
        EXPECT_FALSE(entry.swedish.empty());
    }
}

TEST(TextTable, FragmentsJoinAlikeInBothLanguages) {
    for (const TextEntry& entry : lang) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(leadingGlue(entry.swedish), leadingGlue(entry.english));
        EXPECT_EQ(trailingGlue(entry.swedish), trailingGlue(entry.english));
    }
}

}  // namespace
}  // namespace quibbix
