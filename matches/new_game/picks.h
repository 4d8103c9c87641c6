#pragma once

#include <algorithm>
#include <span>

#include "app/records/user_record.h"

namespace quibbix::matches {

/// The players to invite to a multi-player game, in the order picked.
class Picks {
public:
    static constexpr std::size_t fewest = 2;
    static constexpr std::size_t most = 5;

    std::span<const UserRecord> players() const { return players_; }
    bool has(const UserRecord& player) const { return find(player) != players_.end(); }

    /// Unpicks a picked player, and picks any other while there is room.
    void toggle(const UserRecord& player) {
        if (has(player)) {
            players_.erase(find(player));
        } else if (players_.size() < most) {
            players_.push_back(player);
        }
    }

    void clear() { players_.clear(); }

private:
    std::vector<UserRecord>::const_iterator find(const UserRecord& player) const {
        return std::ranges::find(players_, player.UserId, &UserRecord::UserId);
    }

    std::vector<UserRecord> players_;
};

}  // namespace quibbix::matches
