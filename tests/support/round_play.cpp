/*
 * Plays a round from outside, through touches on the driven phone, while reading the round's state
 * straight from the app to know where to touch. `startRound` must come first; the laying functions
 * then work out cells and drag dice to them, and `cancelRound` followed by `leaveSummary` leads
 * out through the scoreboard. The steps share no state of their own but rely on the scene that the
 * one before left behind. `WordFinder` plans on copies of the board, so the game notices nothing
 * until `layScoringWords` repeats the plan as drags.
 */
#include "tests/support/round_play.h"

#include <limits>
#include <set>

#include <fmt/format.h>

#include "round/scene/round_scene.h"

namespace quibbix {
namespace {

using namespace round;

void expectScene(const Phone& phone, std::string_view name) {
    if (phone.scene() != name) throw DriverError(fmt::format("in the scene '{}', not '{}'", phone.scene(), name));
}

/// Searches for a staircase of short words, each starting on the last die of the one before.
class WordFinder {
public:
    // `filter` and `round` are held by reference and must outlive the finder. `best_` starts as
    // the board as it is, so a search without success yields a plan that lays nothing new.
    WordFinder(const Round& round, const BloomFilter& filter)
        : round_(round),
          isWord_([&filter](std::string_view word) { return checkIfWordExist(filter, word); }),
          best_(round.board()) {}

    const Board& findFrom(Cell corner) {
        // Moves the start down a row at a time, and stops at the first plan that scores above 0 or
        // at the edge of the view.
        for (Cell start = corner; isInView(start) && bestScore_ <= 0; ++start.row) {
            extend(round_.board(), start, {1, 0}, {}, 0);
        }
        return best_;
    }

private:
    static constexpr int longestWord = 3;

    bool isInView(Cell cell) const {
        const Playfield& field = round_.field();
        // Tests the same screen point that `moveDie` will drag to.
        return field.boardView().contains(field.screenPosition({Grid::Board, cell}));
    }

    /// Tries each die of the rack in `cell`, as the next letter of a word that has `length` letters so far.
    void extend(const Board& board, Cell cell, Cell step, const std::string& word, int length) {
        // Bounds the search: words end at three letters, and cells whose premium ranks at `TLN` or
        // higher are left alone.
        if (length == longestWord || !isInView(cell) || premiumAt(round_.level(), cell) >= Premium::TLN) return;

        std::set<std::string> tried;
        for (DieIndex die = 0; die < smallBoardnrOfCells && bestScore_ <= 0 && triesLeft_ > 0; ++die) {
            const std::string letter(board.dice()[die].letter);
            // Two dice with the same letter would lead to the same words, so only the first of
            // them is tried in this cell.
            if (board.onGameBoard(die) || !tried.insert(letter).second) continue;

            Board next = board;
            next.takeUp(die);
            next.drop({Grid::Board, cell});
            if (length > 0 && isWord_(word + letter)) {
                weigh(next);
                // Swapping column and row turns right into down and back. With "cat" laid
                // rightwards from (0,0), the t lies at (2,0), and the next word starts with that t
                // and goes on at (2,1).
                const Cell turn{step.row, step.col};
                extend(next, cell + turn, turn, letter, 1);
            }
            // The word may also grow in its own direction, whether or not it is a word already.
            extend(next, cell + step, step, word + letter, length + 1);
        }
    }

    void weigh(Board board) {
        --triesLeft_;
        const Evaluation evaluation = evaluateBoard(board, round_.level(), isWord_);
        board.setVerdicts(evaluation.verdicts);
        const int score = evaluation.best.score + (round_.level() ? 0 : minusScoreOf(board));
        // Any first score beats the initial minimum, so a plan with a negative score is kept until
        // a better one turns up.
        if (score <= bestScore_) return;
        bestScore_ = score;
        best_ = board;
    }

    const Round& round_;
    WordTest isWord_;
    Board best_;
    int bestScore_ = std::numeric_limits<int>::min();
    int triesLeft_ = 2000;
};

// Dice already laid are passed over, so asking again for a letter that occurs twice finds its
// second die.
DieIndex findOnRack(const Board& board, std::string_view name) {
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        if (!board.onGameBoard(die) && board.dice()[die].letter == name) return die;
    }
    throw DriverError(fmt::format("there is no '{}' on the rack", name));
}

}  // namespace

const Round& roundOn(const Phone& phone) {
    expectScene(phone, scene::game);
    return phone.app().scenes.current<RoundScene>(scene::game)->round();
}

void startRound(Phone& phone) {
    phone.settle();
    expectScene(phone, scene::game);
    if (phone.sees(phone.app().tr("Loading wordlist"))) phone.wait(1800ms);
    phone.tap(phone.app().tr("PLAY"));
    phone.wait(3050ms);
}

Cell firstCellInView(const Phone& phone) {
    const Playfield& field = roundOn(phone).field();
    // The cell under the view's corner may be cut by the edge; one step right and down clears it,
    // so (4,7) gives (5,8).
    return field.cellAt(field.boardView().point(anchor::topLeft), Grid::Board) + Cell{1, 1};
}

void moveDie(Phone& phone, DieIndex die, Cell to) {
    const Round& played = roundOn(phone);
    phone.drag(played.field().screenPosition(played.board().dice()[die].place),
               played.field().screenPosition({Grid::Board, to}));
}

void layWords(Phone& phone, std::string_view picture) {
    const Cell corner = firstCellInView(phone);
    Cell cell = corner;
    for (const std::string& symbol : splitCharacters(picture)) {
        // With the corner at (5,8), "cat/..o" puts c, a and t at (5,8), (6,8) and (7,8), and o at
        // (7,9). A symbol that names no die only advances the cell.
        if (const auto name = dieName(symbol, *phone.state().letterSet)) {
            moveDie(phone, findOnRack(roundOn(phone).board(), *name), cell);
        }
        cell = symbol == "/" ? Cell{corner.col, cell.row + 1} : cell + Cell{1, 0};
    }
}

void layScoringWords(Phone& phone) {
    WordFinder finder(roundOn(phone), phone.game().bloomArray.at(phone.state().currentWordList));
    const Board& plan = finder.findFrom(firstCellInView(phone));
    for (DieIndex die = 0; die < smallBoardnrOfCells; ++die) {
        if (plan.onGameBoard(die)) moveDie(phone, die, plan.dice()[die].place.cell);
    }
}

void cancelRound(Phone& phone) {
    const Point cancel = phone.item(phone.app().tr("Cancel")).shown.centre();
    // The finger stays down for two seconds and is lifted before the alert, if there is one, is
    // closed.
    phone.touch(TouchPhase::Began, 1, cancel);
    phone.wait(2000ms);
    phone.touch(TouchPhase::Ended, 1, cancel);
    phone.takeAlert();
    phone.settle();
    expectScene(phone, scene::scoreboard);
}

int leaveSummary(Phone& phone) {
    expectScene(phone, scene::scoreboard);
    const float row = phone.item(phone.app().tr("Final score: ")).box.centre().y;
    int score = 0;
    for (const ScreenItem& item : phone.items()) {
        // The score is the item ending in "p" whose box crosses the middle of the label's row.
        // `stoi` stops at the letter, so "120p" gives 120; with no such item the result is 0.
        if (item.name.ends_with('p') && item.box.y < row && row < item.box.bottom()) score = std::stoi(item.name);
    }
    phone.choose(phone.app().tr("Continue"));
    return score;
}

int playRound(Phone& phone) {
    startRound(phone);
    layScoringWords(phone);
    cancelRound(phone);
    return leaveSummary(phone);
}

}  // namespace quibbix
