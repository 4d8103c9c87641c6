/*
 * Reads JSON whose shape cannot be relied on, giving null or nothing where a value does not fit.
 * `parseJson` makes the tree, and `member` and `element` step into it, returning a null that can
 * be stepped into again. The number and time readers all start from `asText`, so 12 and "12" read
 * alike.
 */
#include "app/records/json_fields.h"

#include <cmath>

#include "app/records/timestamps.h"
#include "platform/text/strings.h"

namespace quibbix {
namespace {

// `member` and `element` return references, so a miss needs an object that outlives the call.
const Json nothing;

// Leaves room for sums and products in 64 bits.
constexpr double largestNumber = 1e15;
// Copying or writing a value recurses, so a runaway nesting is cut off while it is read.
constexpr int deepest = 32;

std::optional<LevelGrid> gridOf(const Json& rows) {
    LevelGrid grid{};
    if (!rows.is_array() || rows.size() != grid.size()) return std::nullopt;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        // An object with 25 members passes this test too, but `element` then gives null and the
        // cell is refused below.
        if (rows[row].size() != grid.size()) return std::nullopt;
        for (std::size_t column = 0; column < grid.size(); ++column) {
            const auto code = asInteger(element(rows[row], column));
            // The range is checked before the cast, so no grid holds a value outside the codes up
            // to `TWN`.
            if (!code || *code < 0 || *code > static_cast<int>(Premium::TWN)) return std::nullopt;
            grid[row][column] = static_cast<Premium>(*code);
        }
    }
    return grid;
}

// Counts open brackets without parsing: 32 levels pass, the 33rd opening bracket ends it. Brackets
// inside strings do not count, and a backslash there skips the next character, so an escaped quote
// does not end the string.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') quoted = !quoted;
        if (quoted && c == '\\') ++at;
        if (!quoted && (c == ']' || c == '}')) --depth;
        if (!quoted && (c == '[' || c == '{') && ++depth > deepest) return true;
    }
    return false;
}

}  // namespace

Json parseJson(std::string_view text) {
    if (nestsTooDeep(text)) return nullptr;
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // which becomes null below.
    Json value = Json::parse(validUtf8(text), nullptr, false);
    if (value.is_discarded()) return nullptr;
    return value;
}

std::string toJsonText(const Json& value) {
    // Without the `replace` handler, `dump` throws on invalid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    // `find` gives `end()` for anything but an object, so no type check is needed. The result
    // refers into `object`, which must outlive it.
    const auto found = object.find(key);
    return found == object.end() ? nothing : *found;
}

const Json& element(const Json& array, std::size_t index) {
    return array.is_array() && index < array.size() ? array[index] : nothing;
}

std::optional<std::string> asText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

std::optional<double> asNumber(const Json& value) {
    const auto number = parseNumber(asText(value).value_or(""));
    return number && std::abs(*number) <= largestNumber ? number : std::nullopt;
}

std::optional<std::int64_t> asInteger(const Json& value) {
    const auto number = asNumber(value);
    // 7.0 gives 7, while 2.5 is refused rather than rounded. The limit in `asNumber` keeps the
    // cast below within 64 bits.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<std::int64_t> asTime(const Json& value) {
    return makeTimeStamp(asText(value).value_or(""));
}

bool isTrue(const Json& value) {
    return value.is_boolean() && value.get<bool>();
}

std::optional<LevelGrid> asLevelGrid(const Json& value) {
    return value.is_string() ? gridOf(parseJson(value.get<std::string>())) : gridOf(value);
}

}  // namespace quibbix
