#include "devserver/core/form.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "devserver/core/parsing.h"
#include "devserver/core/reply.h"

namespace quibbix::devserver {

void checkField(const std::string& key, bool wellFormed) {
    if (!wellFormed) throw Refusal(Status::Malformed, "the field " + key + " is missing or malformed");
}

std::string Form::text(const std::string& key, std::size_t maxBytes) const {
    checkField(key, has(key));
    const std::string& value = fields_.at(key);
    checkField(key, value.size() <= maxBytes && utf8::is_valid(value.begin(), value.end()));
    return value;
}

std::string Form::oneOf(const std::string& key, std::initializer_list<std::string_view> choices) const {
    std::string value = text(key);
    checkField(key, std::ranges::find(choices, value) != choices.end());
    return value;
}

int Form::number(const std::string& key, int least, int most) const {
    const int value = parseNumber<int>(text(key)).value_or(least - 1);
    checkField(key, value >= least && value <= most);
    return value;
}

Id Form::id(const std::string& key) const {
    const std::vector<Id> values = ids(key);
    checkField(key, values.size() == 1);
    return values.front();
}

std::vector<Id> Form::ids(const std::string& key) const {
    const std::string joined = text(key);
    std::vector<Id> values;
    for (const std::string_view piece : split(joined, ',')) {
        values.push_back(parseNumber<Id>(piece).value_or(-1));
        checkField(key, values.back() >= 0);
    }
    return values;
}

std::string Form::digest(const std::string& key) const {
    return spelledWith(key, "0123456789abcdef", 64, 64);
}

std::string Form::userName(const std::string& key) const {
    return spelledWith(key, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 3, 8);
}

std::string Form::mail(const std::string& key) const {
    std::string value = text(key, 254);
    const bool oneLine = std::ranges::none_of(value, [](unsigned char c) { return c < ' '; });
    checkField(key, oneLine && value.find('.', value.find('@')) != std::string::npos);
    return value;
}

// The phone takes a shorter id for no link at all.
std::string Form::socialId(const std::string& key) const {
    return spelledWith(key, "0123456789", 6, 32);
}

std::string Form::datetime(const std::string& key) const {
    constexpr std::size_t length = std::string_view("2000-01-01 00:00:00").size();
    return spelledWith(key, "0123456789- :", length, length);
}

std::string Form::spelledWith(const std::string& key, std::string_view characters, std::size_t least,
                              std::size_t most) const {
    std::string value = text(key, most);
    checkField(key, value.size() >= least && value.find_first_not_of(characters) == std::string::npos);
    return value;
}

}  // namespace quibbix::devserver
