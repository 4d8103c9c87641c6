#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "app/words/word_lists.h"

namespace quibbix {
class Fields;
}

namespace quibbix::matches {

inline constexpr int multiplayerRounds = 5;

/// The player sent the request, and the opponent was invited.
enum class Side { Player, Opponent };

constexpr Side otherSide(Side side) {
    return side == Side::Player ? Side::Opponent : Side::Player;
}

/// How long before a record's `TimeNow` something happened. Nothing when either time is unreadable.
using Age = std::optional<std::chrono::seconds>;

/// Who plays what: all that a request and the game that comes of it have in common.
struct MatchTerms {
    std::string PlayerId;          ///< Of a multi-player game, its creator.
    std::string OpponentId;        ///< A multi-player record may leave it empty.
    std::string UserName;          ///< The other party.
    std::optional<int> NumRounds;  ///< A multi-player record has none.
    quibbix::WordList WordList = quibbix::WordList::Sowpods;
    /// As the server sent it. A request calls only "1" special, an overview all but "0".
    std::string SpecialLevel = "0";
    bool SameLetters = true;
    bool AutoCorrect = false;

    bool isSpecialRequest() const { return SpecialLevel == "1"; }
    bool isMultiplayer() const { return !NumRounds; }
    int rounds() const { return NumRounds.value_or(multiplayerRounds); }
    Side sideOf(std::string_view user) const { return user == PlayerId ? Side::Player : Side::Opponent; }
    const std::string& otherPlayer(std::string_view user) const { return user == PlayerId ? OpponentId : PlayerId; }
};

/// Nothing for terms that this phone cannot play: a word list that it lacks, or a senseless number of rounds.
std::optional<MatchTerms> parseMatchTerms(const Fields& fields);

Age ageOf(const Fields& fields, std::string_view key);

}  // namespace quibbix::matches
