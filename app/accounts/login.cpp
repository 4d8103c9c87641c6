/*
 * Logs the player in by saved session, by password or by social id. Each route posts its
 * credentials with the device fields, has the reply parsed into a LoginAnswer and checks its
 * markers; a usable record then goes to handleLoginReply. There the routes meet: the account is
 * written into the shared State, the goals are fetched and the main menu opens. What differs after
 * that point hangs on LoginPath.
 */
#include "app/accounts/login.h"

#include "app/accounts/login_reply.h"
#include "app/accounts/social_account_dialog.h"
#include "app/accounts/tokens.h"
#include "app/device/session.h"
#include "app/goals/goals.h"
#include "app/services/activity.h"
#include "app/services/product_links.h"
#include "platform/crypto/digest.h"

namespace quibbix {
namespace {

// Decides two things in handleLoginReply: Social skips the activity call and the check of the
// social session, and Automatic skips the new session key.
enum class LoginPath { Password, Automatic, Social };

Form withDeviceFields(const App& app, Form form) {
    const std::string& language = app.platform.device.language;
    form.insert(form.end(),
                {{"lang", language}, {"version", version}, {"deviceId", app.state.deviceId}, {"langLocale", language}});
    return form;
}

/// False when this client is too old to go on.
bool checkVersion(App& app, const LoginAnswer& answer) {
    if (contains(answer.markers, "deprecated")) {
        refuseOldVersion(app);
        return false;
    }
    // Only advice: the alert is shown and the login goes on, unlike after "deprecated".
    if (contains(answer.markers, "updateNeeded")) {
        app.showAlert("New version available",
                      "There is a new version of Quibbix available. Please update the application!");
    }
    return true;
}

// The two texts are independent, so a reply may raise two alerts. The offers count only together
// with infoWithButtons; without that text they are dropped.
void showInfo(App& app, const LoginReply& reply) {
    if (!reply.info.empty()) app.showAlertText("Info", reply.info);
    if (reply.infoWithButtons.empty()) return;

    // Cancel has no action, which App::ask accepts as a button that does nothing more. With only
    // Facebook and Rate offered, the buttons are Cancel, Facebook, Rate.
    std::vector<App::Choice> choices{{app.tr("Cancel")}};
    if (reply.offersFacebook) choices.push_back({"Facebook", [&app] { openSocialPage(app); }});
    if (reply.offersWebsite) choices.push_back({"Website", [&app] { openWebsite(app); }});
    if (reply.offersInvite) choices.push_back({"Invite", [&app] { app.go(scene::find, Effect::SlideLeft); }});
    if (reply.offersRate) choices.push_back({"Rate", [&app] { openRatingPopup(app); }});
    app.ask(app.tr("Info"), reply.infoWithButtons, std::move(choices));
}

// Reads currentUserData, so the new record must be in the state before this runs. The flags are
// set for an account without a link too, which clears what the account before it left there; only
// a linked one goes on to the social login.
void confirmSocialSession(App& app) {
    State& state = app.state;
    state.hasFacebook = state.currentUserData.isLinked();
    state.pureFacebook = state.currentUserData.isSocialOnly();
    // A session left by the account before is not this one's until the bridge has compared the two.
    state.notFacebookNow = true;
    if (!state.hasFacebook) return;
    state.facebookMode = FacebookMode::LoginWithNormalAccount;
    app.facebookFunction.login();
}

// The same key goes into the saved session and to the server, since logInWithSavedSession later
// offers the saved one. makeSessionKey hashes currentUser, so the state must already hold the new
// user.
void renewSessionKey(App& app) {
    const UserRecord& user = app.state.currentUserData;
    const SavedSession savedSession{user.UserName, user.Mail, makeSessionKey(app)};
    session::save(app.platform.files, savedSession);
    app.server.tell("set_session_key.php", app.server.signedForm({{"sessionKey", savedSession.sessionKey}}));
}

// The record goes into the state first, because the calls after it read from there:
// confirmSocialSession looks at the links, and renewSessionKey at the user's name, mail and id.
void handleLoginReply(App& app, const LoginReply& reply, LoginPath path) {
    showInfo(app, reply);

    State& state = app.state;
    state.currentUserData = reply.user;
    state.currentUser = reply.user.UserId;
    state.personalSecret = reply.user.PersonalSecret;
    // Ads can only be switched off here; a value other than 0 leaves showAds as it was.
    if (reply.user.Ads == 0) state.showAds = false;
    state.showMulti = reply.user.Multi != 0;
    if (path != LoginPath::Social) {
        setActivity(app, Activity::Active);
        confirmSocialSession(app);
    }
    // Emptied before the new goals are asked for, so that the previous account's goals do not stay
    // in the state.
    state.goalArray = {};
    state.tempGoalArray = {};
    getGoalArray(app);
    app.go(scene::mainMenu, Effect::Fade);
    if (path != LoginPath::Automatic) renewSessionKey(app);
}

void facebookLoginListener(App& app, const LoginAnswer& answer) {
    if (!checkVersion(app, answer)) return;
    if (contains(answer.markers, app.tr("Error"))) return app.showError("An unexpected facebook error occured");
    // The dialog calls logInWithSocialId once the account is made, so the next reply comes back
    // through this listener, then with a record.
    if (contains(answer.markers, "noAccount")) return openDialog<SocialAccountDialog>(app).closeAlsoOn(Key::Minus);
    if (!answer.reply) return app.showError("Unexpected error");
    handleLoginReply(app, *answer.reply, LoginPath::Social);
}

}  // namespace

void logInWithSavedSession(App& app) {
    const auto openStartScreen = [&app] { app.scenes.go(scene::startscreen); };
    const auto saved = session::load(app.platform.files);
    if (!saved) return openStartScreen();

    const auto onReply = [&app, openStartScreen](const Reply& reply) {
        const LoginAnswer answer = parseLoginAnswer(reply.text);
        // A refused key is no error to the player: the start screen opens without an alert. A
        // failed request and a reply without a record end the same way.
        if (contains(answer.markers, "wrong")) return openStartScreen();
        // refuseOldVersion has already opened the start screen, so nothing is left to do.
        if (!checkVersion(app, answer)) return;
        if (!answer.reply) return openStartScreen();
        handleLoginReply(app, *answer.reply, LoginPath::Automatic);
    };
    app.server.post("login.php", withDeviceFields(app, {{"user", saved->userName}, {"sessionKey", saved->sessionKey}}),
                    onReply, {.onFailure = openStartScreen});
}

void logInWithPassword(App& app, std::string_view user, std::string_view password, Action onSuccess) {
    const auto onReply = [&app, onSuccess = std::move(onSuccess)](const Reply& reply) {
        const LoginAnswer answer = parseLoginAnswer(reply.text);
        if (!checkVersion(app, answer)) return;
        if (contains(answer.markers, "wrong")) return app.showError("Wrong mail/username/password");
        if (!answer.reply) return app.showError("Unexpected error");
        // Runs before the state changes and the menu opens, and only for a reply with a usable
        // record. After a wrong password the caller's form therefore stays as it is.
        onSuccess();
        handleLoginReply(app, *answer.reply, LoginPath::Password);
    };
    // The digest must be formed just as in CreateAccountScreen::createAccount, a plain sha256 of
    // the password, or accounts made there could not log in here.
    app.server.post("login.php", withDeviceFields(app, {{"user", user}, {"password", sha256(password)}}), onReply,
                    {.waiting = Waiting::FullSpinner, .tracked = true, .timeout = 10s});
}

void logInWithSocialId(App& app) {
    const std::string id = app.state.facebookResponse.value_or(SocialUser{}).id;
    app.server.post("facebook_login.php", withDeviceFields(app, {{"facebookId", id}}),
                    [&app](const Reply& reply) { facebookLoginListener(app, parseLoginAnswer(reply.text)); },
                    {.quiet = true});
}

void refuseOldVersion(App& app) {
    app.scenes.go(scene::startscreen);
    app.showAlert("Old version", "This version of Quibbix is too old. Please update the application!");
}

}  // namespace quibbix
