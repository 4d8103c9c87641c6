/*
 * Checks that the rendered letter tiles agree with the letter sets. For each word list it takes
 * the alphabet, finds each letter's file name and score, and looks for an image in five states.
 * The scores are then compared with the table that belongs to the list's tile folder.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/words/letter_set.h"

namespace quibbix {
namespace {

using Scores = std::map<std::string, int>;

// Each line holds a name, the text shown and a score; lines that do not parse are skipped. A table
// that cannot be opened gives an empty map, which the comparison reports.
Scores paintedScores(std::string_view tileFolder) {
    std::ifstream table(fmt::format("{}/{}.txt", TILE_TABLES, tileFolder));
    Scores scores;
    for (std::string line; std::getline(table, line);) {
        std::string name;
        std::string shown;
        int score = 0;
        if (std::istringstream(line) >> name >> shown >> score) scores[name] = score;
    }
    return scores;
}

TEST(Tiles, EveryDieIsRenderedWithTheScoreThatItEarns) {
    for (const WordListEntry& entry : wordListsList) {
        const LetterSet& letters = letterSetOf(entry.list);
        Scores earned;
        for (const std::string_view letter : letters.alphabet) {
            const std::string name(dieName(letter, letters).value_or(""));
            earned[name] = letterScore(letter, letters);
            for (const char* state : {"white", "green", "red", "vertical", "horizontal"}) {
                const auto image = fmt::format("{}/{}/{}_{}.png", RENDERED_RESOURCES, letters.tileFolder, name, state);
                EXPECT_TRUE(std::filesystem::exists(image)) << image;
            }
        }
        // Compares whole maps, so a letter in only one of them fails just as a wrong score does.
        EXPECT_EQ(paintedScores(letters.tileFolder), earned) << letters.tileFolder;
    }
}

}  // namespace
}  // namespace quibbix
