#pragma once

#include <array>
#include <span>

#include "app/records/user_record.h"

namespace quibbix::matches {

struct LanguageFilter {
    std::string_view langFlag;  ///< Empty lets everybody through.
    std::string_view image;
    std::array<std::string_view, 3> locales;

    bool keeps(const UserRecord& player) const;
};

enum class PlayerOrder { ByName, ByActivity };

/// The players of the last reply, as the finder shows them: filtered, sorted and without the viewer.
class PlayerList {
public:
    explicit PlayerList(std::string viewerId) : viewerId_(std::move(viewerId)) {}

    std::span<const UserRecord> searchResult() const { return searchResult_; }
    const LanguageFilter& filter() const;
    PlayerOrder order() const { return order_; }

    void setPlayers(std::vector<UserRecord> players);
    void nextFilter();
    void switchOrder();

private:
    void arrange();

    std::string viewerId_;
    std::vector<UserRecord> lastReply_;
    std::vector<UserRecord> searchResult_;
    std::size_t filterIndex_ = 0;
    PlayerOrder order_ = PlayerOrder::ByName;
};

}  // namespace quibbix::matches
