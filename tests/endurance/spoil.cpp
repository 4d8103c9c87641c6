/*
 * Turns a true server reply into a damaged one, for testing how a client copes. Each entry of the
 * table at the end pairs a name with a function that takes the true body and a random source. Some
 * ignore the truth, one shortens it, and the others put unfitting values into its JSON through
 * replaceValues() and replaceSome(), leaving the structure around them intact.
 */
#include "tests/endurance/spoil.h"

#include <span>

#include <nlohmann/json.hpp>

#include "tests/endurance/seeds.h"

namespace quibbix::endurance {
namespace {

using Json = nlohmann::ordered_json;
using Replacements = std::span<const std::string_view>;

constexpr const char* errorPage =
    "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head><body><b>Fatal error</b>: Uncaught "
    "exception in /var/www/index.php on line <b>101</b></body></html>";

// clang-format off
constexpr std::string_view wrongTypes[] = {"[]", "{}", "true", "false", "7", "-1.5", R"("")", R"("text")", "[[[]]]", R"([1,"2",{}])", R"({"0":{"0":0}})"};
constexpr std::string_view nulls[] = {"null"};
constexpr std::string_view invalidUtf8[] = {"\"\xFF\xFE\"", "\"a\xC3\"", "\"1\x80\x80\"", "\"\xED\xA0\x80\xF4\x90\x80\x80\"", R"("a\u0000b")"};
constexpr std::string_view hugeNumbers[] = {
    "1e308", "-1e308", "1e-320", R"("1e999")", "2147483647", "-2147483648", R"("2147483648")", R"("999999999999999")", R"("-999999999999999")",
    "9223372036854775807", "-9223372036854775808", "18446744073709551615", R"("99999999999999999999999999999999")",
    R"("9999-12-31 23:59:59")", R"("2147483647-99999999999-99 99:99:99")"};
// clang-format on

/// Writes the value as it is, but for one in so many of the values in it. A layout is JSON inside a text.
std::string replaceSome(const Json& value, Replacements replacements, int rarity, Random& random) {
    // Parsing without exceptions gives a discarded value for plain text. Only an array counts as
    // nested JSON, so a text such as "7" stays an ordinary value.
    const Json inner = value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : Json();
    const bool hasParts = (value.is_structured() && !value.empty()) || inner.is_array();
    // Containers are replaced ten times more seldom than single values: with a rarity of 4, one in
    // 40 against one in 4. Otherwise most damage would wipe out whole branches.
    if (oneIn(random, hasParts ? 10 * rarity : rarity)) return std::string(anyOf(random, replacements));
    if (inner.is_array()) {
        // Packs the damaged array into a text again. Invalid bytes are substituted here, because
        // dump() would throw on them by default.
        return Json(replaceSome(inner, replacements, rarity, random))
            .dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    if (!hasParts) return value.dump();

    // Joined by hand, since the replacements may hold bytes or numbers that would not survive a
    // trip through Json.
    std::string text;
    for (const auto& [key, part] : value.items()) {
        text += text.empty() ? "" : ",";
        if (value.is_object()) text += Json(key).dump() + ':';
        text += replaceSome(part, replacements, rarity, random);
    }
    return value.is_object() ? '{' + text + '}' : '[' + text + ']';
}

template <const auto& replacements>
HttpResponse replaceValues(const std::string& truth, Random& random) {
    const Json value = Json::parse(truth, nullptr, false);
    if (value.is_discarded() || !value.is_structured()) {
        // A marker, a number or a picture.
        const std::string replacement(anyOf(random, replacements));
        return {.status = 200, .body = oneIn(random, 2) ? replacement : truth + replacement};
    }
    const int rarity = anyOf(random, std::array{2, 4, 10});
    std::string body = value.dump();
    // Chance may replace nothing, or a value by its equal, so it draws again until the body
    // differs. This ends because the outermost value can be replaced too.
    while (body == value.dump()) {
        body = replaceSome(value, replacements, rarity, random);
    }
    return {.status = 200, .body = body};
}

HttpResponse cutOff(const std::string& truth, Random& random) {
    // Keeps 30 to 99 percent, rounded down, so a body that is not empty always loses at least one
    // byte: 10 bytes at 99 percent leave 9. The cut may fall inside a character.
    return {.status = 200, .body = truth.substr(0, truth.size() * random.between(30, 99) / 100)};
}

}  // namespace

const std::array<Spoiler, 8> spoilers{{
    {"empty", [](const std::string&, Random&) { return HttpResponse{.status = 200}; }},
    {"an error page", [](const std::string&, Random&) { return HttpResponse{.status = 500, .body = errorPage}; }},
    {"an error page with status 200",
     [](const std::string&, Random&) { return HttpResponse{.status = 200, .body = errorPage}; }},
    {"cut off", cutOff},
    {"wrong types", replaceValues<wrongTypes>},
    {"nulls", replaceValues<nulls>},
    {"invalid UTF-8", replaceValues<invalidUtf8>},
    {"huge numbers", replaceValues<hugeNumbers>},
}};

}  // namespace quibbix::endurance
