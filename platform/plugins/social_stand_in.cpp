#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "platform/plugins/service_reply.h"
#include "platform/plugins/stand_ins.h"

namespace quibbix {
namespace {

using Type = SocialEvent::Type;
using Phase = SocialEvent::Phase;

constexpr std::string_view sessionFile = "socialSession";
constexpr int unauthorised = 401;

struct Wording {
    const char* loginTitle;
    const char* loginMessage;
    const char* postTitle;
    const char* postMessage;
    const char* cancel;
    const char* post;
};

constexpr Wording english{"Test login", "This is a local test, not a real social network. Who do you want to be?",
                          "Test post",  "This is a local test. Nothing reaches a real social network.",
                          "Cancel",     "Post"};
constexpr Wording swedish{
    "Testinloggning", "Det här är ett lokalt test, inte ett riktigt socialt nätverk. Vem vill du vara?",
    "Testinlägg",     "Det här är ett lokalt test. Inget når ett riktigt socialt nätverk.",
    "Avbryt",         "Publicera"};

/// What a reader of the post would see; the token is no part of that.
std::string preview(const Form& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        const bool shown = key == "name" || key == "message" || key == "description" || key == "href" || key == "link";
        if (shown && !value.empty()) text += '\n' + value;
    }
    return text;
}

class SocialStandIn final : public SocialPlugin, private Lifetime {
public:
    explicit SocialStandIn(Platform& platform) : platform_(platform) {}

    void login(const std::string& appId, Listener listener, const std::vector<std::string>& /*permissions*/) override {
        listener_ = std::move(listener);
        if (attempt_) return;
        if (service().empty()) return endLogin(Phase::LoginFailed);
        if (token_.empty()) token_ = platform_.files.readSecret(sessionFile).bytes;
        if (!token_.empty()) return endLogin(Phase::Login);

        attempt_ = std::make_unique<Attempt>();
        platform_.http.send({.url = service() + "/social/identities"},
                            attempt_->whileAlive([this, appId](const HttpResponse& response) {
                                offerIdentities(appId, jsonOf(response));
                            }));
    }

    void logout() override {
        attempt_.reset();
        forgetSession();
        report({.type = Type::Session, .phase = Phase::Logout});
    }

    void request(std::string_view path) override {
        if (token_.empty()) return report({.type = Type::Request, .isError = true});
        const std::string query = encodeForm({{"access_token", token_}});
        ask(Type::Request, {.url = service() + "/social/graph/" + std::string(path) + '?' + query});
    }

    void showDialog(std::string_view name, const Form& parameters) override {
        if (service().empty()) return report({.type = Type::Dialog, .isError = true});
        const auto onClose = [this, request = post("/social/dialog/" + percentEncode(name), parameters)](auto button) {
            if (button == 1U) return ask(Type::Dialog, request);
            report({.type = Type::Dialog});
        };
        const Wording& words = wording();
        platform_.alerts.show({words.postTitle,
                               words.postMessage + ('\n' + preview(parameters)),
                               {words.cancel, words.post},
                               whileAlive(onClose)});
    }

private:
    /// A login under way. A logout ends it, and with it the replies it waits for.
    struct Attempt : Lifetime {};

    const std::string& service() const { return platform_.deployment.setting("socialService"); }
    const Wording& wording() const { return platform_.device.language == "sv" ? swedish : english; }

    HttpRequest post(const std::string& path, const Form& form) const {
        return {.method = Method::Post, .url = service() + path, .body = encodeForm(form)};
    }

    void offerIdentities(const std::string& appId, const nlohmann::json& identities) {
        if (!identities.is_array()) return endLogin(Phase::LoginFailed);
        Alert alert{wording().loginTitle, wording().loginMessage};
        std::vector<std::string> ids;
        for (const auto& identity : identities) {
            ids.push_back(textAt(identity, "id"));
            alert.buttons.push_back(textAt(identity, "name"));
        }
        alert.buttons.emplace_back(wording().cancel);
        alert.onClose = attempt_->whileAlive([this, appId, ids](std::optional<std::size_t> button) {
            if (!button || *button >= ids.size()) return endLogin(Phase::LoginCancelled);
            platform_.http.send(post("/social/login", {{"id", ids[*button]}, {"app_id", appId}}),
                                attempt_->whileAlive([this](const HttpResponse& response) { onToken(response); }));
        });
        platform_.alerts.show(std::move(alert));
    }

    void onToken(const HttpResponse& response) {
        token_ = textAt(jsonOf(response), "access_token");
        if (token_.empty()) return endLogin(Phase::LoginFailed);
        platform_.files.writeSecret(sessionFile, token_);
        endLogin(Phase::Login);
    }

    void endLogin(Phase phase) {
        attempt_.reset();
        report({.type = Type::Session, .phase = phase, .token = token_, .isError = phase == Phase::LoginFailed});
    }

    void ask(Type type, const HttpRequest& request) {
        platform_.http.send(request, whileAlive([this, type, token = token_](const HttpResponse& response) {
                                if (response.status == unauthorised && token == token_) forgetSession();
                                report({.type = type, .isError = !succeeded(response), .response = response.body});
                            }));
    }

    void forgetSession() {
        token_.clear();
        platform_.files.remove(sessionFile);
    }

    void report(SocialEvent event) {
        platform_.timers.after(0ms, whileAlive([this, event = std::move(event)] {
                                   // A copy, since the listener may log in again.
                                   if (const Listener listener = listener_) listener(event);
                               }));
    }

    Platform& platform_;
    Listener listener_;
    std::string token_;
    std::unique_ptr<Attempt> attempt_;
};

}  // namespace

std::unique_ptr<SocialPlugin> makeSocialStandIn(Platform& platform) {
    return std::make_unique<SocialStandIn>(platform);
}

}  // namespace quibbix
