/*
 * Reads a ranking reply into rows, giving nothing for an entry without a UserId and leaving a
 * score that is no number empty, not zero.
 */
#include "stats/statistics/rank_row.h"

#include "app/records/json_fields.h"

namespace quibbix::stats {

std::optional<std::vector<RankRow>> parseRanking(std::string_view reply) {
    return parseRecords<RankRow>(reply, [](const Fields& fields) -> std::optional<RankRow> {
        if (fields.text("UserId").empty()) return std::nullopt;
        return RankRow{fields.text("UserId"), fields.text("UserName"), fields.number("GlobalScore")};
    });
}

}  // namespace quibbix::stats
