#pragma once

#include "app/net/reply.h"
#include "app/state/state.h"
#include "platform/plugins/plugins.h"

namespace quibbix {

class App;

/// The app's one way to the social network. The plug-in has a single listener, so what an event means is decided by
/// `facebookMode`, which the caller sets first; a new mode takes over the events of a flow that is still waiting.
class SocialBridge {
public:
    explicit SocialBridge(App& app);

    void login();
    void logout();
    void getFriends();
    /// Links the account. `onReply` gets the game server's answer, whichever screen is up by then.
    void connect(ReplyHandler onReply);
    void shareOnWall();
    /// Sets the mode itself. The queued alerts go on when the dialog has ended.
    void fbGoalPost(const SharedPost& post);

private:
    void onEvent(const SocialEvent& event);
    void onLogin(const std::string& token);
    void onNoSession();
    void onResult(std::string_view response);
    void checkAccount(const SocialEvent& event);
    void showFailure();

    App& app_;
    State& state_;
    std::string token_;
    ReplyHandler connectFacebookListener_;
};

}  // namespace quibbix
