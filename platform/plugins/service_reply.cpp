#include "platform/plugins/service_reply.h"

#include <nlohmann/json.hpp>

namespace quibbix {

nlohmann::json jsonOf(const HttpResponse& response) {
    return succeeded(response) ? nlohmann::json::parse(response.body, nullptr, false) : nlohmann::json();
}

std::string textAt(const nlohmann::json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace quibbix
