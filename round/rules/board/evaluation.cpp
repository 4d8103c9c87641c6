/*
 * Turns the dice on the board into a score and a verdict for each die. `evaluateBoard` first sorts
 * the words into valid and bad ones, then picks the best-paid group of valid words joined by
 * shared dice, and from these two results colours each die and marks the long words. Nothing here
 * changes the board. The marks for long words start from the verdicts the board already holds, so
 * the new verdicts have to go back through `Board::setVerdicts` before the next evaluation, or a
 * word that was cheered counts as new again.
 */
#include "round/rules/board/evaluation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/text/strings.h"
#include "round/rules/filter/bloom_filter.h"

namespace quibbix::round {
namespace {

// Counted in dice, not in bytes of text, since a die's letter is a string and may take more than
// one byte.
constexpr std::size_t longWordLength = 6;

// A server's level could be all triple words, and 3^20 does not fit an int. This leaves room for the bonuses.
constexpr std::int64_t highestScore = 2'000'000'000;

/// The board's words, sorted into good and bad.
struct Reading {
    // In the order `readWords` found them. `bestCluster` settles ties by this order.
    std::vector<Word> valid;
    // Dice in at least one valid word, whether or not its cluster is the best. A die can be here
    // and in a bad set at once, when its two words differ.
    DiceSet inValidWord;
    // Kept apart from the horizontal ones because the colour of a die tells which way its bad word
    // runs. For the score the two are merged.
    DiceSet badVertical;
    DiceSet badHorizontal;
};

Reading readBoard(const Board& board, const WordTest& isWord) {
    Reading reading;
    for (Word& word : readWords(board)) {
        if (isWord(word.text)) {
            // Must come before the move on the next line, which leaves `word` without dependable
            // contents.
            reading.inValidWord |= word.dice;
            reading.valid.push_back(std::move(word));
        } else {
            (word.direction == Direction::Vertical ? reading.badVertical : reading.badHorizontal) |= word.dice;
        }
    }
    return reading;
}

bool isLong(const Word& word) {
    return word.dice.count() >= longWordLength;
}

// Squares that multiply the whole word fall under the default here, so they leave the letter at
// its own score. `wordFactor` deals with them.
int letterFactor(Premium square) {
    switch (square) {
    case Premium::DL:
        return 2;
    case Premium::TL:
        return 3;
    case Premium::DLN:
        return -2;
    case Premium::TLN:
        return -3;
    default:
        return 1;
    }
}

// Two negative squares of one kind do not cancel out; one of each kind does.
std::int64_t wordFactor(const Word& word, const Board& board, const LevelGrid* level) {
    // Size and sign are worked out apart. DWN and TW give 2 * 3 and one negative kind, so -6; two
    // DWN give -4; DWN with TWN gives +6.
    std::int64_t factor = 1;
    bool negativeDouble = false;
    bool negativeTriple = false;
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        // All the word's dice count here, even those that `wordScore` leaves out. A die that also
        // lies in a bad word adds no points of its own, but the word square under it still
        // multiplies the others.
        if (!word.dice[die]) continue;
        const Premium square = premiumAt(level, board.dice()[die].place.cell);
        if (square == Premium::DW || square == Premium::DWN) factor *= 2;
        if (square == Premium::TW || square == Premium::TWN) factor *= 3;
        negativeDouble |= square == Premium::DWN;
        negativeTriple |= square == Premium::TWN;
    }
    return negativeDouble != negativeTriple ? -factor : factor;
}

std::int64_t wordScore(const Word& word, const Reading& reading, const Board& board, const LevelGrid* level) {
    // A die that also lies in a bad word, in either direction, earns nothing in its valid word.
    const DiceSet counted = word.dice & ~(reading.badVertical | reading.badHorizontal);
    const std::int64_t factor = wordFactor(word, board, level);
    std::int64_t score = 0;
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        if (!counted[die]) continue;
        const Tile& tile = board.dice()[die];
        // With a factor of -2, a die of 2 on DLN gives -4, and -4 * 2 = -8; a die of 3 on a plain
        // square gives 3 * -2 = -6. The word scores -14.
        const int value = tile.score * letterFactor(premiumAt(level, tile.place.cell));
        // A negative letter in a negative word stays negative.
        score += value * (value < 0 ? std::abs(factor) : factor);
    }
    return score;
}

DiceSet joinedTo(DiceSet dice, std::span<const Word> words) {
    // Passes are repeated until one adds nothing, because a word early in the list may only be
    // reached through a later one. From dice {0, 1} and the words {2, 3} and {1, 2}, the first
    // pass adds die 2 and the second adds die 3. An empty set comes straight back.
    for (DiceSet before; before != dice;) {
        before = dice;
        for (const Word& word : words) {
            if ((word.dice & dice).any()) dice |= word.dice;
        }
    }
    return dice;
}

Cluster clusterOf(const Word& start, const Reading& reading, const Board& board, const LevelGrid* level) {
    Cluster cluster{.tiles = joinedTo(start.dice, reading.valid)};
    std::int64_t score = 0;
    for (const Word& word : reading.valid) {
        // One shared die is enough to tell that a word belongs: `joinedTo` has already taken in
        // the whole of any valid word that touches the cluster.
        if ((word.dice & cluster.tiles).none()) continue;
        // Summed in 64 bits and narrowed only after the clamp below, since a single word's factor
        // can exceed an int. A die where two valid words cross is paid in both.
        score += wordScore(word, reading, board, level);
        if (isLong(word)) ++cluster.longWords;
        cluster.numInLongestWord = std::max<int>(cluster.numInLongestWord.value_or(0), word.dice.count());
    }
    cluster.score = static_cast<int>(std::clamp(score, -highestScore, highestScore));
    return cluster;
}

Cluster bestCluster(const Reading& reading, const Board& board, const LevelGrid* level) {
    // Starts at score 0 with no dice, and only a higher score replaces it. Clusters worth 0 or
    // less therefore never win, and of two equal ones the first found stays.
    Cluster best;
    DiceSet visited;
    for (const Word& word : reading.valid) {
        // Clusters share no dice, so a word that touches a visited one lies wholly within it and
        // has been scored.
        if ((word.dice & visited).any()) continue;
        const Cluster cluster = clusterOf(word, reading, board, level);
        visited |= cluster.tiles;
        if (cluster.score > best.score) best = cluster;
    }
    return best;
}

DieColor colorOnBoard(DieIndex die, const Reading& reading, const Cluster& best) {
    // Outside the best cluster a valid word is enough for white, even if the die is in a bad word
    // too. Red is left for dice in no valid word, which includes a die standing alone.
    if (!best.tiles[die]) return reading.inValidWord[die] ? DieColor::White : DieColor::Red;
    // Tested first, so a die with bad words both ways shows as vertical.
    if (reading.badVertical[die]) return DieColor::Vertical;
    return reading.badHorizontal[die] ? DieColor::Horizontal : DieColor::Green;
}

Verdict verdictOn(DieIndex die, const Reading& reading, const Cluster& best, const Board& board) {
    // Starts from the old verdict to carry the long-word marks over; the other fields are all
    // overwritten.
    Verdict verdict = board.dice()[die].verdict;
    // Dice on the rack and the dragged die are white. They are in no word, so the colours for the
    // board would make them red.
    verdict.color = board.onGameBoard(die) ? colorOnBoard(die, reading, best) : DieColor::White;
    verdict.green = best.tiles[die];
    verdict.inValidWord = reading.inValidWord[die];
    // A die that has dropped out of every valid word forgets its marks, and so no longer stops a
    // long word built on it from counting as new.
    if (verdict.color == DieColor::Red) verdict.verLongWord = verdict.horLongWord = false;
    return verdict;
}

/// True for a long word none of whose dice was marked before.
bool setLongMarks(const Word& word, PerDie<Verdict>& verdicts) {
    bool wasMarked = false;
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        if (!word.dice[die]) continue;
        // Marks are kept per direction, so a die in a long word across can still be part of a new
        // long word down.
        bool& mark = word.direction == Direction::Vertical ? verdicts[die].verLongWord : verdicts[die].horLongWord;
        wasMarked |= mark;
        // Short words clear the mark. If a word of six shrinks to five and grows back, it is new
        // again; if it grows from six to seven, its old dice are still marked and it is not.
        mark = isLong(word);
    }
    return isLong(word) && !wasMarked;
}

}  // namespace

// The filter holds words in upper case. Å, Ä and Ö are in upper case on the dice already, so only
// a to z need changing.
bool checkIfWordExist(const BloomFilter& filter, std::string_view word) {
    return filter.test(upperAscii(word));
}

Evaluation evaluateBoard(const Board& board, const LevelGrid* level, const WordTest& isWord) {
    const Reading reading = readBoard(board, isWord);
    Evaluation evaluation{.best = bestCluster(reading, board, level)};
    // Has to finish before the marks are set below: `verdictOn` copies the old marks and would
    // undo the new ones.
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        evaluation.verdicts[die] = verdictOn(die, reading, evaluation.best, board);
    }
    for (const Word& word : reading.valid) {
        // `|=` runs the call for every word. A short-circuiting `||` would skip it after the first
        // new long word and leave the rest unmarked.
        evaluation.newLongWord |= setLongMarks(word, evaluation.verdicts);
    }
    // Green on every die means that none is on the rack or being dragged, all are in one cluster,
    // and none touches a bad word.
    evaluation.isBingo = std::ranges::all_of(evaluation.verdicts,
                                             [](const Verdict& verdict) { return verdict.color == DieColor::Green; });
    return evaluation;
}

}  // namespace quibbix::round
