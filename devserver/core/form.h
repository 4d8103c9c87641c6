#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/database.h"

namespace quibbix::devserver {

/// The fields of a request. Reading one that is missing or malformed refuses the request.
class Form {
public:
    explicit Form(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}

    [[nodiscard]] bool has(const std::string& key) const { return fields_.contains(key); }

    /// UTF-8, possibly empty.
    [[nodiscard]] std::string text(const std::string& key, std::size_t maxBytes = 4096) const;
    [[nodiscard]] std::string oneOf(const std::string& key, std::initializer_list<std::string_view> choices) const;
    [[nodiscard]] int number(const std::string& key, int least, int most) const;
    [[nodiscard]] bool flag(const std::string& key) const { return number(key, 0, 1) == 1; }
    /// "true" or "false".
    [[nodiscard]] bool truth(const std::string& key) const { return oneOf(key, {"true", "false"}) == "true"; }
    /// The same, for a field that the phone leaves out when it is false.
    [[nodiscard]] bool isTrue(const std::string& key) const { return has(key) && truth(key); }
    [[nodiscard]] Id id(const std::string& key) const;
    /// Joined by commas.
    [[nodiscard]] std::vector<Id> ids(const std::string& key) const;

    /// A SHA-256 digest in lower-case hex: a password, a session key or a confirmation token.
    [[nodiscard]] std::string digest(const std::string& key) const;
    [[nodiscard]] std::string userName(const std::string& key) const;
    [[nodiscard]] std::string mail(const std::string& key) const;
    [[nodiscard]] std::string socialId(const std::string& key) const;
    [[nodiscard]] std::string datetime(const std::string& key) const;

private:
    [[nodiscard]] std::string spelledWith(const std::string& key, std::string_view characters, std::size_t least,
                                          std::size_t most) const;

    std::map<std::string, std::string> fields_;
};

/// Refuses the request, naming the field, unless it is well formed.
void checkField(const std::string& key, bool wellFormed);

}  // namespace quibbix::devserver
