#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/net/form.h"

namespace quibbix {

struct PushPayload {
    std::string action;
    std::string message;
};

class PushListener {
public:
    virtual ~PushListener() = default;

    virtual void onRegistered(const std::string& token) = 0;
    virtual void onNotification(const PushPayload& payload, bool inForeground) = 0;
};

class PushPlugin {
public:
    virtual ~PushPlugin() = default;

    /// Registration is reported later, and not at all where there is no push service.
    virtual void start(PushListener& listener) = 0;
};

struct SocialEvent {
    enum class Type { Session, Request, Dialog };
    enum class Phase { Login, LoginFailed, LoginCancelled, Logout };

    Type type = Type::Session;
    Phase phase = Phase::Login;  ///< Of a session event.
    std::string token;           ///< Of a login.
    bool isError = false;
    std::string response;
};

/// Every event goes, later, to the listener of the last login.
class SocialPlugin {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialPlugin() = default;

    virtual void login(const std::string& appId, Listener listener, const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    /// A GET of "me" or "me/friends".
    virtual void request(std::string_view path) = 0;
    virtual void showDialog(std::string_view name, const Form& parameters) = 0;
};

class AdsPlugin {
public:
    virtual ~AdsPlugin() = default;

    virtual void init(std::string_view provider, std::string_view identifier) = 0;
    virtual void setCurrentProvider(std::string_view provider) = 0;
    virtual void showInterstitial(std::optional<Point> position) = 0;
};

}  // namespace quibbix
