#pragma once

#include "app/app.h"
#include "stats/profile/head_to_head.h"

namespace quibbix::stats {

/// What there is between the signed-in player and the viewed one. It lasts for one visit to a profile, and its replies
/// end with it.
class Relation : public Lifetime {
public:
    /// `onRecord` runs when `currentFriendData` has been fetched afresh.
    Relation(App& app, Action onChange, Action onRecord)
        : app_(app), onChange_(std::move(onChange)), onRecord_(std::move(onRecord)) {}

    /// Asks about the friendship and, with the answer, for the player's record and the head-to-head record.
    void load();
    void addFriend();
    void removeFriend();

    bool isFriend() const { return isFriend_; }
    const HeadToHeadRecord& headToHead() const { return headToHead_; }

private:
    Form form(std::string_view key = "friendId") const;
    void setFriend(bool isFriend);
    void requestRecord();
    void requestHeadToHead();

    App& app_;
    Action onChange_;
    Action onRecord_;
    bool isFriend_ = false;
    HeadToHeadRecord headToHead_;
};

}  // namespace quibbix::stats
