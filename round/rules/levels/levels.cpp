/*
 * Picks the premium board for a round, or none for a normal one. Online, a grid from the server
 * comes first, then a fixed table or a board drawn from a generator seeded with the round's
 * letters. The same letters in the same order therefore give the same grid.
 */
#include "round/rules/levels/levels.h"

#include <algorithm>
#include <numeric>

#include "platform/core/clock.h"
#include "platform/crypto/digest.h"
#include "platform/system/random.h"
#include "round/rules/levels/board_generator.h"
#include "round/rules/levels/level_tables.h"

namespace quibbix::round {
namespace {

// 61 plain squares, then these.
constexpr auto randomLetters = [] {
    using enum Premium;
    constexpr std::array premiums{TL, DL, DW, TW, TL, DL, DW, TW, TL, DL, DW, TW, TLN, DLN, DWN, TWN};
    std::array<Premium, 77> squares{};
    std::copy_backward(premiums.begin(), premiums.end(), squares.end());
    return squares;
}();

std::uint32_t seedOf(std::span<const std::string> letters) {
    // Four hex digits give a seed from 0 to 65535, which fits the int that stoi returns.
    const std::string digest = md5(std::accumulate(letters.begin(), letters.end(), std::string()));
    return std::stoi(digest.substr(0, 4), nullptr, 16);
}

}  // namespace

std::string_view numberToLetter(Premium square) {
    // Indexed by the value of Premium, so the names must keep the enum's order.
    constexpr std::array<std::string_view, 9> names{"empty", "TL", "DL", "DW", "TW", "TLN", "DLN", "DWN", "TWN"};
    return names[static_cast<std::size_t>(square)];
}

LevelGrid randomBoard(std::span<const std::string> letters) {
    BoardGenerator generator(seedOf(letters));
    LevelGrid grid;
    for (auto& row : grid) {
        for (Premium& square : row) {
            // One draw per square, row by row: another order of draws would change the board for
            // given letters.
            square = randomLetters[generator.between(1, randomLetters.size()) - 1];
        }
    }
    return grid;
}

std::optional<LevelGrid> chooseLevel(const LevelRequest& request, std::span<const std::string> letters, Random& random,
                                     const Clock& clock) {
    if (!request.specialLevel) return std::nullopt;
    if (request.serverLevel && !request.isOffline) return request.serverLevel;

    random.seed(clock.epochSeconds());
    // Offline the requested number only has to be present; its value is not read.
    if (request.isOffline) return practiceLevels[random.between(1, practiceLevels.size()) - 1];

    int level = *request.specialLevel;
    // A request for 0 or 9 becomes a draw from 1 to 4, where 4 is the random board.
    if (level < 1 || level > nrOfLevels) level = random.between(1, nrOfLevels);
    return level == nrOfLevels ? randomBoard(letters) : onlineLevels[level - 1];
}

}  // namespace quibbix::round
