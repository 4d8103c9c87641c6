#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quibbix::devserver {

struct Reply {
    std::string body;
    const char* contentType = "text/plain; charset=utf-8";
    int status = 200;
};

Reply jsonReply(const nlohmann::json& value);

/// The phone looks for this spelling everywhere but in the replies about a round.
inline Reply succeeded() {
    return {"succed"};
}

inline const char* flag(bool value) {
    return value ? "1" : "0";
}

enum class Status { Malformed = 400, Unauthorised = 401, Forbidden = 403, NotFound = 404, Failed = 500 };

/// Ends a request and undoes what it did. The reason is for the terminal, and never quotes a value.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status_(status) {}
    [[nodiscard]] Status status() const { return status_; }

private:
    Status status_;
};

/// Gives no reason: the phone would take the "mail" in one for a marker, and a digit for its goals.
Reply refusedReply(Status status);

}  // namespace quibbix::devserver
