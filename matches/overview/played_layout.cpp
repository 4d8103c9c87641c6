/*
 * Decodes a layout whose first entry gives the square's size and whose other entries hold a text,
 * a column and a row; those outside the square are skipped.
 */
#include "matches/overview/played_layout.h"

#include "app/records/json_fields.h"

namespace quibbix::matches {
namespace {

std::optional<std::size_t> indexBelow(std::size_t limit, const Json& value) {
    const auto index = asInteger(value);
    if (!index || *index < 0 || std::cmp_greater_equal(*index, limit)) return std::nullopt;
    return static_cast<std::size_t>(*index);
}

}  // namespace

std::optional<PlayedLayout> parsePlayedLayout(std::string_view diceArray) {
    const Json entries = parseJson(diceArray);
    const auto span = indexBelow(boardSize, element(entries, 0));
    if (!span || entries.size() < 2) return std::nullopt;

    // The first entry is the highest index, so 2 means a square of 3 by 3.
    const std::size_t side = *span + 1;
    PlayedLayout layout{std::vector(side, std::vector<std::string>(side))};
    for (const Json& entry : entries) {
        const auto dx = indexBelow(side, element(entry, 1));
        const auto dy = indexBelow(side, element(entry, 2));
        // The first text on a square stays.
        if (dx && dy && layout.rows[*dy][*dx].empty()) layout.rows[*dy][*dx] = asText(element(entry, 0)).value_or("");
    }
    return layout;
}

}  // namespace quibbix::matches
