/*
 * Turns the last reply into the list on show. The reply is kept whole in lastReply_, and arrange()
 * builds searchResult_ from it anew whenever the players, the filter or the order change. Going
 * back to a wider filter therefore needs no new request. Spans and references taken from
 * searchResult() do not outlast such a change.
 */
#include "matches/new_game/player_list.h"

#include <algorithm>
#include <functional>
#include <map>

#include "app/records/timestamps.h"
#include "platform/text/strings.h"

namespace quibbix::matches {
namespace {

// The locales are spelled as accounts have them stored.
constexpr std::array<LanguageFilter, 4> filters{{
    {"", "images/3flags.png", {}},
    {"en", "images/engFlag.png", {"en", "Englsih", "en-GB"}},
    {"sv", "images/sweFlag.png", {"sv", "svenska"}},
    {"no", "images/norFlag.png", {"no", "nb"}},
}};

/// Works each key out once: reading a datetime is too slow to do at every comparison.
template <class Compare, class KeyOf>
void sortBy(std::vector<UserRecord>& players, KeyOf keyOf) {
    // A multimap keeps players with equal keys, in the order they came.
    std::multimap<std::invoke_result_t<KeyOf, const UserRecord&>, UserRecord, Compare> sorted;
    for (UserRecord& player : players) {
        // Worked out before the player is moved from, as the order in which arguments are
        // evaluated is not fixed.
        auto key = keyOf(player);
        sorted.emplace(std::move(key), std::move(player));
    }
    std::ranges::transform(sorted, players.begin(), [](auto& entry) { return std::move(entry.second); });
}

}  // namespace

bool LanguageFilter::keeps(const UserRecord& player) const {
    if (langFlag.empty()) return true;
    // Filters with fewer than three locales leave empty entries in the array, which a player
    // without a locale would match but for the first test.
    return !player.LanguageLocale.empty() && std::ranges::count(locales, player.LanguageLocale) > 0;
}

const LanguageFilter& PlayerList::filter() const {
    return filters[filterIndex_];
}

void PlayerList::setPlayers(std::vector<UserRecord> players) {
    lastReply_ = std::move(players);
    arrange();
}

void PlayerList::nextFilter() {
    // Wraps round: from the last filter, 3, (3 + 1) % 4 leads back to 0.
    filterIndex_ = (filterIndex_ + 1) % filters.size();
    arrange();
}

void PlayerList::switchOrder() {
    order_ = order_ == PlayerOrder::ByName ? PlayerOrder::ByActivity : PlayerOrder::ByName;
    arrange();
}

void PlayerList::arrange() {
    searchResult_.clear();
    std::ranges::copy_if(lastReply_, std::back_inserter(searchResult_), [this](const UserRecord& player) {
        return player.UserId != viewerId_ && filter().keeps(player);
    });
    // Names are compared in lower case, so "bob" comes after "Anna" and before "Carl".
    if (order_ == PlayerOrder::ByName) {
        sortBy<std::less<>>(searchResult_, [](const UserRecord& player) { return lowerAscii(player.UserName); });
    } else {
        // A player without a time comes last.
        sortBy<std::greater<>>(searchResult_,
                               [](const UserRecord& player) { return makeTimeStamp(player.LastActivity); });
    }
}

}  // namespace quibbix::matches
