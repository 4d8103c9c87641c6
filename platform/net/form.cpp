/*
 * Escapes text byte by byte for forms and URLs. Both encoders share `escape` and differ in what a
 * blank becomes: `a b` gives `a+b` in a form and `a%20b` from `percentEncode`.
 */
#include "platform/net/form.h"

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace quibbix {
namespace {

std::string escape(std::string_view text, std::string_view blank) {
    std::string escaped;
    for (const char byte : text) {
        const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        if (letter || contains("0123456789-._~", {&byte, 1})) {
            escaped += byte;
        } else if (byte == ' ') {
            escaped += blank;
        } else {
            // Where char is signed, bytes above 7F are negative and would print with a minus sign;
            // as unsigned, é in UTF-8 gives `%C3%A9`.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace

std::string encodeForm(const Form& form) {
    std::string encoded;
    for (const FormField& field : form) {
        if (!encoded.empty()) encoded += '&';
        encoded += escape(field.key, "+") + '=' + escape(field.value, "+");
    }
    return encoded;
}

std::string percentEncode(std::string_view text) {
    return escape(text, "%20");
}

}  // namespace quibbix
