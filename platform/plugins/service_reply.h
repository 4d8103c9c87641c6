#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/net/http.h"

namespace quibbix {

inline bool succeeded(const HttpResponse& response) {
    return !response.failed && response.status == 200;
}

/// Neither an object nor an array when the request failed or its reply is no JSON.
nlohmann::json jsonOf(const HttpResponse& response);

/// Empty unless the record has a text under that key.
std::string textAt(const nlohmann::json& record, const char* key);

}  // namespace quibbix
