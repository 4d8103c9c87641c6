#include "devserver/core/reply.h"

#include <nlohmann/json.hpp>

namespace quibbix::devserver {

Reply jsonReply(const nlohmann::json& value) {
    return {value.dump(), "application/json"};
}

Reply refusedReply(Status status) {
    return {.body = "Refused", .status = static_cast<int>(status)};
}

}  // namespace quibbix::devserver
