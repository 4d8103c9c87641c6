#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix {

struct FormField {
    FormField(std::string_view key, std::string_view value) : key(key), value(value) {}
    FormField(std::string_view key, std::integral auto value) : key(key), value(std::to_string(value)) {}

    std::string key;
    std::string value;
};

using Form = std::vector<FormField>;

/// The fields in their order, escaped as a browser escapes a submitted form.
std::string encodeForm(const Form& form);

/// Every byte but letters, digits and -._~ as %XX.
std::string percentEncode(std::string_view text);

}  // namespace quibbix
