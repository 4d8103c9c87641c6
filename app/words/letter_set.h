#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/words/word_lists.h"

namespace quibbix {

class Clock;
class Random;

/// The dice of one round.
inline constexpr int smallBoardnrOfCells = 20;

/// A language's letters. The three tables run in step.
struct LetterSet {
    std::span<const std::string_view> alphabet;
    std::span<const int> numberOfEach;
    std::span<const int> letterScores;
    std::string_view tileFolder;
};

const LetterSet& letterSetOf(WordList list);

/// The letters of a match, 20 a round. Seeds `random` from the clock.
std::string createDiceString(int rounds, const LetterSet& letters, Random& random, const Clock& clock);

/// What a die and its images are called: a to z, or Å, Ä, Ö from either case. Nothing for a letter outside the
/// alphabet, so the result is safe in a path.
std::optional<std::string_view> dieName(std::string_view letter, const LetterSet& letters);

/// Takes a letter or a die's name; 0 outside the alphabet.
int letterScore(std::string_view letter, const LetterSet& letters);

}  // namespace quibbix
