/*
 * Reads plays and round setups from JSON fields, treating numbers that are not positive or do not
 * fit an int as absent.
 */
#include "matches/overview/round_records.h"

#include <limits>

#include "app/records/json_fields.h"

namespace quibbix::matches {
namespace {

std::optional<int> positive(std::optional<std::int64_t> number) {
    if (!number || *number <= 0 || *number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

Play parsePlay(const Fields& fields, std::string_view timeKey, std::string_view pointsKey, std::string_view layoutKey) {
    // The presence of timeKey marks the round as played, so one with 0 points still counts.
    return {fields.has(timeKey), positive(fields.integer(pointsKey)).value_or(0), asText(fields[layoutKey])};
}

RoundSetup parseRoundSetup(const Fields& fields, const std::string& suffix) {
    return {fields.text("Dices" + suffix), positive(fields.integer("SpecialLevel" + suffix)),
            asLevelGrid(fields["ServerLevel" + suffix])};
}

}  // namespace quibbix::matches
