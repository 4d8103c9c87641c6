#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix::stats {

struct RankRow {
    std::string UserId;
    std::string UserName;
    std::optional<double> GlobalScore;
};

/// The best player first. Nothing when the reply is no array.
std::optional<std::vector<RankRow>> parseRanking(std::string_view reply);

}  // namespace quibbix::stats
