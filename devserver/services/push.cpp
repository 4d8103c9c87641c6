/*
 * Accepts device registrations and passes pushes from one player to another. Registering only
 * checks the shape of the request. A relayed push goes to the hub under the receiver's device id,
 * where it waits for that device's next poll.
 */
#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/routes.h"
#include "devserver/services/push_hub.h"

namespace quibbix::devserver {
namespace {

using nlohmann::json;

// There is nothing to remember: a device is known by the token that it polls with.
Reply registerDevice(const Call& call) {
    // With exceptions turned off, a body that is not JSON gives a discarded value. That is no
    // object, so it ends in the same "request" check as a body with the wrong shape.
    const json body = json::parse(call.body, nullptr, false);
    const json request = body.is_object() ? body.value("request", json()) : json();
    checkField("request", request.is_object());
    for (const char* key : {"application", "push_token", "language", "hwid"}) {
        // `value` throws on anything but an object, so the check on `request` must come first. A
        // missing key yields null and fails here like one of the wrong type.
        checkField(key, request.value(key, json()).is_string());
    }
    for (const char* key : {"timezone", "device_type"}) {
        checkField(key, request.value(key, json()).is_number());
    }
    return jsonReply({{"status_code", 200}, {"status_message", "OK"}});
}

Reply relayPush(const Call& call) {
    const Id sender = authenticate(call);
    const std::string action =
        call.form.oneOf("action", {"matchRequest", "roundIsPlayable", "updateMainMenu", "updateMatchOverview",
                                   "gameResultWon", "gameResultLost", "gameResultDraw", "gameResultSurrendered"});
    const std::string message = call.form.text("message");
    std::ignore = call.form.truth("silent");
    const Row receiver = loadUser(call.db, requireOtherUser(call.db, sender, call.form.id("friendId")));
    // A receiver without a device id gets no push, but the sender is still told of success.
    if (receiver.has("deviceId")) call.pushes.send(receiver.text("deviceId"), action, message);
    return succeeded();
}

}  // namespace

void addPushRoutes(Routes& routes) {
    routes.insert({
        {"POST /json/1.3/registerDevice", registerDevice},
        {"POST /php/apn_test.php", relayPush},
    });
}

}  // namespace quibbix::devserver
