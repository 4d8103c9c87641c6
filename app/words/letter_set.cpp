/*
 * Holds the letters, their frequencies and scores for three languages, and draws the dice of a
 * match from them. A word list selects the letter set, and the other functions take that set as an
 * argument. Lookups by letter go through one index search, whose result then picks a name or a
 * score, so the order of the alphabet and of the tables has to agree.
 */
#include "app/words/letter_set.h"

#include <array>
#include <vector>

#include "platform/core/clock.h"
#include "platform/system/random.h"

namespace quibbix {
namespace {

constexpr std::size_t latinLetters = 26;

// Norwegian dice go by the Swedish names: there ä stands for æ, and ö for ø.
constexpr std::array<std::string_view, 29> nordicAlphabet{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                                                          "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
                                                          "u", "v", "w", "x", "y", "z", "å", "ä", "ö"};
constexpr std::array<std::string_view, 3> nordicCapitals{"Å", "Ä", "Ö"};

// clang-format off
//                                   a  b   c  d   e  f  g  h  i  j  k  l  m  n  o  p    q  r  s  t  u  v   w    x  y    z  å  ä  ö
constexpr std::array englishCounts  {9, 2,  2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2, 6, 8, 2,   1, 6, 4, 6, 4, 2,  2,   1, 2,   1};
constexpr std::array englishScores  {1, 3,  3, 2,  1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3,  10, 1, 1, 1, 1, 4,  4,   8, 4,  10};
constexpr std::array swedishCounts  {9, 2,  1, 5,  8, 2, 3, 2, 5, 1, 3, 5, 3, 5, 5, 2,   0, 7, 8, 8, 3, 2,  0,   1, 1,   1, 2, 2, 2};
constexpr std::array swedishScores  {1, 4,  8, 1,  1, 4, 2, 3, 1, 8, 3, 1, 3, 1, 2, 3,  10, 1, 1, 1, 3, 4, 10,  10, 8,  10, 4, 4, 4};
constexpr std::array norwegianCounts{7, 3,  1, 5,  9, 4, 4, 3, 5, 2, 4, 5, 3, 6, 4, 2,   0, 6, 6, 6, 3, 3,  1,   0, 1,   0, 2, 1, 2};
constexpr std::array norwegianScores{1, 3, 10, 1,  1, 2, 2, 3, 1, 4, 2, 1, 2, 1, 2, 4, 100, 1, 1, 1, 4, 4,  8, 100, 6, 100, 4, 6, 5};
// clang-format on

constexpr LetterSet english{std::span(nordicAlphabet).first(latinLetters), englishCounts, englishScores, "tilesEng"};
constexpr LetterSet swedish{nordicAlphabet, swedishCounts, swedishScores, "tilesSwe"};
constexpr LetterSet norwegian{nordicAlphabet, norwegianCounts, norwegianScores, "tilesNor"};

// Index 0 gives "a", while 26 gives "Å": only the last three letters are named by their capitals.
std::string_view nameAt(std::size_t index) {
    return index < latinLetters ? nordicAlphabet[index] : nordicCapitals[index - latinLetters];
}

// Accepts the alphabet's own spelling and the die's name. Both "ö" and "Ö" give 28 in a Nordic
// set, but a capital "A" is found in none.
std::optional<std::size_t> indexOf(std::string_view letter, const LetterSet& letters) {
    for (std::size_t index = 0; index < letters.alphabet.size(); ++index) {
        if (letter == letters.alphabet[index] || letter == nameAt(index)) return index;
    }
    return std::nullopt;
}

}  // namespace

// Both English lists, Twl and Sowpods, fall through to the English set.
const LetterSet& letterSetOf(WordList list) {
    if (list == WordList::SaolNonStrict) return swedish;
    return list == WordList::NsfOrdlisten ? norwegian : english;
}

std::string createDiceString(int rounds, const LetterSet& letters, Random& random, const Clock& clock) {
    random.seed(clock.epochSeconds());

    std::vector<std::string_view> bag;
    for (std::size_t index = 0; index < letters.alphabet.size(); ++index) {
        // A letter goes in as often as its count says, so its share of the bag is its chance. A
        // count of 0, as for q in Swedish, keeps it off the dice altogether.
        bag.insert(bag.end(), letters.numberOfEach[index], letters.alphabet[index]);
    }

    std::string dice;
    for (int round = 0; round < rounds; ++round) {
        for (int die = 0; die < smallBoardnrOfCells; ++die) {
            // Nothing is taken out of the bag, so each die has the same chances and a match may
            // run to any number of rounds. The draw counts from 1, hence the subtraction. The
            // letters are appended in the alphabet's lower case, and å, ä and ö take two bytes
            // each in UTF-8, so the string can be longer in bytes than in dice.
            dice += bag[random.between(1, static_cast<int>(bag.size())) - 1];
        }
    }
    return dice;
}

std::optional<std::string_view> dieName(std::string_view letter, const LetterSet& letters) {
    const auto index = indexOf(letter, letters);
    return index ? std::optional(nameAt(*index)) : std::nullopt;
}

int letterScore(std::string_view letter, const LetterSet& letters) {
    const auto index = indexOf(letter, letters);
    // In English, z is index 25 and scores 10, while å is not found and scores 0.
    return index ? letters.letterScores[*index] : 0;
}

}  // namespace quibbix
