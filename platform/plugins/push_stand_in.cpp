#include <nlohmann/json.hpp>

#include "platform/crypto/digest.h"
#include "platform/platform.h"
#include "platform/plugins/service_reply.h"
#include "platform/plugins/stand_ins.h"

namespace quibbix {
namespace {

constexpr Millis pollTimeout = 35s;  // The service answers within 25.
constexpr Millis retryDelay = 5s;

class PushStandIn final : public PushPlugin, private Lifetime {
public:
    explicit PushStandIn(Platform& platform) : platform_(platform) {}
    ~PushStandIn() override { platform_.http.cancel(poll_); }

    void start(PushListener& listener) override {
        if (service().empty()) return;
        platform_.timers.after(0ms, whileAlive([this, &listener] {
                                   listener.onRegistered(token());
                                   poll();
                               }));
    }

private:
    const std::string& service() const { return platform_.deployment.setting("pushService"); }
    std::string token() const { return sha256("push:" + platform_.device.id); }

    void poll() {
        poll_ = platform_.http.send(
            {.url = service() + "/push/poll?token=" + token(), .timeout = pollTimeout, .longPoll = true},
            [this](const HttpResponse& response) { onReply(jsonOf(response)); });
    }

    void onReply(const nlohmann::json& notifications) {
        if (!notifications.is_array()) return platform_.timers.after(retryDelay, whileAlive([this] { poll(); }));
        poll();
        for (const auto& notification : notifications) {
            platform_.notify({textAt(notification, "action"), textAt(notification, "message")});
        }
    }

    Platform& platform_;
    RequestId poll_{};
};

}  // namespace

std::unique_ptr<PushPlugin> makePushStandIn(Platform& platform) {
    return std::make_unique<PushStandIn>(platform);
}

}  // namespace quibbix
