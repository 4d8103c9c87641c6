/*
 * Turns the plug-in's single stream of events into the step that the current `facebookMode` calls
 * for. A login runs in stages: a session event brings the token, `onLogin` then requests the user,
 * and the answer reaches `onResult` by way of `onEvent`. Linking and loading friends use the same
 * path with another mode. Checking a linked account has a branch of its own, which takes every
 * event while its mode lasts. Apart from logging out and posting a goal, the caller must set the
 * mode before it starts a flow.
 */
#include "app/social/social_bridge.h"

#include "app/accounts/login.h"
#include "app/app.h"
#include "app/goals/alert_queue.h"
#include "app/social/social_records.h"

namespace quibbix {

using Mode = FacebookMode;

SocialBridge::SocialBridge(App& app) : app_(app), state_(app.state) {}

void SocialBridge::login() {
    app_.platform.social->login(app_.setting("fbAppID"), [this](const SocialEvent& event) { onEvent(event); },
                                {"user_friends"});
}

void SocialBridge::logout() {
    // Set before the call, so that `onEvent` ignores the session event that logging out brings.
    state_.facebookMode = Mode::Logout;
    app_.platform.social->logout();
}

void SocialBridge::getFriends() {
    app_.platform.social->request("me/friends");
}

// The handler is kept in a member because the game server is asked only after the plug-in has
// answered. With a session the user is requested at once; without one, `onLogin` makes that same
// request. `onResult` posts the link only in mode `SettingsConnect`, which is not set here.
void SocialBridge::connect(ReplyHandler onReply) {
    connectFacebookListener_ = std::move(onReply);
    state_.hasSocialSession() ? app_.platform.social->request("me") : login();
}

void SocialBridge::shareOnWall() {
    app_.platform.social->showDialog(
        "share", {{"app_id", app_.setting("fbAppID")}, {"href", app_.setting("socialPage")}, {"access_token", token_}});
}

void SocialBridge::fbGoalPost(const SharedPost& post) {
    state_.facebookMode = Mode::PostGoal;
    const std::string& website = app_.setting("website");
    app_.platform.social->showDialog("feed", {{"app_id", app_.setting("fbAppID")},
                                              {"name", post.text},
                                              {"description", ""},
                                              {"caption", " "},
                                              {"picture", website + post.image},
                                              {"link", website},
                                              {"access_token", token_}});
}

void SocialBridge::onEvent(const SocialEvent& event) {
    // A copy, because `onLogin` can change the mode; the tests further down must still see the
    // mode in which the event arrived.
    const Mode mode = state_.facebookMode;
    if (mode == Mode::Logout) return;
    if (mode == Mode::CheckIfCorrectAccount) return checkAccount(event);

    switch (event.type) {
    case SocialEvent::Type::Session:
        if (event.phase != SocialEvent::Phase::Login) {
            onNoSession();
            break;
        }
        onLogin(event.token);
        // The login goes on with the request that `onLogin` has just made, so the keyboard is left
        // alone here.
        if (mode == Mode::Login || mode == Mode::LoginWithNormalAccount) return;
        break;
    case SocialEvent::Type::Request:
        if (!event.isError) onResult(event.response);
        // Done after an error too. With the mode at `None`, a later session event no longer starts
        // a login.
        if (mode == Mode::Login) state_.facebookMode = Mode::None;
        break;
    case SocialEvent::Type::Dialog:
        if (mode != Mode::PostGoal) break;
        // Must come before `popAlerts`, which goes on with the queue that the dialog held up.
        state_.canPopAlert = true;
        popAlerts(app_);
        break;
    }
    app_.hideKeyboard();
}

void SocialBridge::onLogin(const std::string& token) {
    const Mode mode = state_.facebookMode;
    if (mode == Mode::None) return;
    token_ = token;
    if (mode == Mode::Login || mode == Mode::LoginWithNormalAccount) {
        state_.hasFacebook = true;
        // A direct login counts as a session at once. For a player with a normal account
        // `hasSocialSession()` stays false until `checkAccount` has matched the ids.
        state_.notFacebookNow = mode != Mode::Login;
    }
    // Sends the answer to the request below to `checkAccount` instead of `onResult`. The local
    // `mode` is unchanged, so that request is still for "me".
    if (mode == Mode::LoginWithNormalAccount) state_.facebookMode = Mode::CheckIfCorrectAccount;
    app_.platform.social->request(mode == Mode::PlayScene ? "me/friends" : "me");
}

void SocialBridge::onNoSession() {
    if (state_.facebookMode == Mode::Login) showFailure();
    if (state_.facebookMode == Mode::LoginWithNormalAccount) state_.notFacebookNow = true;
}

void SocialBridge::onResult(std::string_view response) {
    const auto me = parseSocialUser(response);
    switch (state_.facebookMode) {
    case Mode::Login:
        state_.facebookResponse = me;
        return me ? logInWithSocialId(app_) : app_.showError("Unexpected error");
    case Mode::PlayScene:
        // An answer without a friend list leaves the earlier friends in place.
        if (auto friends = parseSocialFriends(response)) state_.facebookFriends = std::move(*friends);
        return;
    case Mode::SettingsConnect:
        if (!me) return showFailure();
        state_.facebookResponse = me;
        return app_.server.post("connect_account_to_facebook.php", app_.server.signedForm({{"facebookId", me->id}}),
                                connectFacebookListener_);
    case Mode::ShareOnWall:
        app_.util.unLoadCornerSpinner();
        return me ? app_.showAlert("Succeeded", "The invitation has been posted on your facebook wall") : showFailure();
    default:
        return;
    }
}

// A session counts only if it belongs to the social account that this game account is linked to.
void SocialBridge::checkAccount(const SocialEvent& event) {
    if (event.type == SocialEvent::Type::Request && !event.isError) {
        state_.facebookResponse = parseSocialUser(event.response);
        if (state_.facebookResponse && state_.facebookResponse->id == state_.currentUserData.FacebookId) {
            state_.notFacebookNow = false;
            // The mode stays as it is, so later events are checked here as well.
            return;
        }
    }
    // Reached by an error, an answer without an id, another account's id and any event that is not
    // a request. From here on `hasSocialSession()` is false.
    state_.notFacebookNow = true;
    state_.hasFacebook = true;
    // Ending a session is itself an event, which must not end it again.
    const bool ended = event.type == SocialEvent::Type::Session && event.phase == SocialEvent::Phase::Logout;
    if (!ended) app_.platform.social->logout();
    app_.hideKeyboard();
}

void SocialBridge::showFailure() {
    app_.showError("An unexpected facebook error occured");
}

}  // namespace quibbix
