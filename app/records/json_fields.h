#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/words/level_grid.h"

// For the sources that turn replies and files into records, and for them alone. None of this throws: the server sends
// every value as text, and a number, a null or nothing at all may stand in its place.
namespace quibbix {

using Json = nlohmann::json;

/// Null for a text that is no JSON. Invalid UTF-8 spoils only the character that it is in.
Json parseJson(std::string_view text);
std::string toJsonText(const Json& value);

/// Null when there is no such member or element.
const Json& member(const Json& object, std::string_view key);
const Json& element(const Json& array, std::size_t index);

/// A text as it is, a number in decimal.
std::optional<std::string> asText(const Json& value);
/// Of a number or a decimal text. Nothing for one too large to be a count, a score or an id.
std::optional<double> asNumber(const Json& value);
std::optional<std::int64_t> asInteger(const Json& value);
/// A server datetime, in seconds.
std::optional<std::int64_t> asTime(const Json& value);
/// Only the JSON value true.
bool isTrue(const Json& value);
/// Nothing unless it is a 25 x 25 grid of premium codes, or the JSON text of one.
std::optional<LevelGrid> asLevelGrid(const Json& value);

/// The named fields of one record.
class Fields {
public:
    explicit Fields(const Json& record) : record_(record) {}

    const Json& operator[](std::string_view key) const { return member(record_, key); }
    bool has(std::string_view key) const { return !(*this)[key].is_null(); }
    /// Empty when absent.
    std::string text(std::string_view key) const { return asText((*this)[key]).value_or(""); }
    std::optional<double> number(std::string_view key) const { return asNumber((*this)[key]); }
    std::optional<std::int64_t> integer(std::string_view key) const { return asInteger((*this)[key]); }
    std::optional<std::int64_t> time(std::string_view key) const { return asTime((*this)[key]); }
    bool is(std::string_view key, std::string_view value) const { return text(key) == value; }

private:
    const Json& record_;
};

/// The records of a JSON array, less those that `parse` refuses; nothing when the text is no array.
template <class Record>
std::optional<std::vector<Record>> parseRecords(std::string_view text, std::optional<Record> (*parse)(const Fields&)) {
    const Json array = parseJson(text);
    if (!array.is_array()) return std::nullopt;
    std::vector<Record> records;
    for (const Json& entry : array) {
        if (auto record = entry.is_object() ? parse(Fields(entry)) : std::nullopt)
            records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace quibbix
