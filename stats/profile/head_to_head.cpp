/*
 * Reads the server's array of won, lost, total and first date; an empty array means that the two
 * have not played.
 */
#include "stats/profile/head_to_head.h"

#include "app/records/json_fields.h"

namespace quibbix::stats {

std::optional<HeadToHeadRecord> parseHeadToHead(std::string_view reply) {
    const Json array = parseJson(reply);
    if (array.is_array() && array.empty()) return HeadToHeadRecord{};
    const auto won = asNumber(element(array, 0));
    const auto lost = asNumber(element(array, 1));
    const auto total = asNumber(element(array, 2));
    if (!won || !lost || !total) return std::nullopt;

    const std::string first = asText(element(array, 3)).value_or("");
    const bool haveMet = *total > 0 && first != "0000-00-00 00:00:00";
    // The record starts with the total, whereas the reply has it third. Without a match or a real
    // date, `noDate` stands in.
    return HeadToHeadRecord{*total, *won, *lost, haveMet ? dateOf(first) : noDate};
}

}  // namespace quibbix::stats
