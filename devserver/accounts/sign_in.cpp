/*
 * Logs players in by password, session key or social id, and manages the keys, links and devices
 * that go with it. login and facebookLogin each find the user in their own way and meet in signIn,
 * which binds the device to the account and replies with the player's record. The handlers that
 * change an existing account authenticate the caller first. A session key is stored by
 * setSessionKey as a digest, and login must hash the offered key in the same way to compare them.
 */
#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/core/secrets.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

using nlohmann::json;

json ownRecord(Database& db, Id user) {
    // Needs a row in both tables, and `at` throws if there is none. The single value serves both
    // places marked ?1.
    return db
        .rows(R"(SELECT profiles.*, secret AS PersonalSecret, mail AS Mail, facebookId AS FacebookId, 1 AS Ads,
                             1 AS Multi, (SELECT count(*) FROM scores WHERE user = ?1) AS PlayedRounds
                      FROM profiles JOIN users ON id = UserId WHERE id = ?1)",
              {user})
        .at(0);
}

Reply signIn(const Call& call, Id user) {
    // The automatic login is sent before the phone knows its push token.
    if (const std::string device = call.form.text("deviceId"); !device.empty()) {
        // One statement gives the device to this user and takes it from any other. If user 7 signs
        // in on a device held by user 3, row 7 matches by id and gets it, and row 3 matches by
        // device and gets NULL. So a device belongs to one account at a time.
        call.db.run("UPDATE users SET deviceId = iif(id = ?1, ?2, NULL) WHERE id = ?1 OR deviceId = ?2",
                    {user, device});
    }
    // The phone's locale is only a first guess at the public flag, which the player may since have chosen.
    call.db.run("UPDATE users SET locale = coalesce(locale, nullif(?, '')), lastActivity = ? WHERE id = ?",
                {call.form.text("langLocale", 64), call.now, user});
    return jsonReply({ownRecord(call.db, user), nullptr, nullptr, nullptr, "", "", false, false, false, false});
}

Reply login(const Call& call) {
    if (isDeprecated(call)) return {"deprecated"};
    // The session key wins if the request has both, and the password is then not looked at.
    const bool byKey = call.form.has("sessionKey");
    const std::string offered = call.form.digest(byKey ? "sessionKey" : "password");
    const std::optional<Row> user = findUser(call.db, call.form.text("user"));
    // The same answer as for a wrong password, so the reply does not tell which of the two was
    // wrong.
    if (!user) return {"wrong"};

    // The key is compared by its plain digest, as setSessionKey stores it, whereas the password
    // was stretched and needs matchesPassword.
    const bool valid = byKey ? sameSecret(sha256(offered), user->text("sessionKey"))
                             : matchesPassword(offered, user->text("password"));
    return valid ? signIn(call, user->number("id")) : Reply{"wrong"};
}

/// 0 if no account is linked to the request's social id.
Id linkedUser(const Call& call) {
    return call.db.number("SELECT id FROM users WHERE facebookId = ?", {call.form.socialId("facebookId")});
}

void link(const Call& call, Id user) {
    call.db.run("UPDATE users SET facebookId = ? WHERE id = ?", {call.form.socialId("facebookId"), user});
}

Reply facebookLogin(const Call& call) {
    if (isDeprecated(call)) return {"deprecated"};
    const Id user = linkedUser(call);
    return user != 0 ? signIn(call, user) : Reply{"noAccount"};
}

Reply createFacebookAccount(const Call& call) {
    const std::string name = call.form.userName("userName");
    // A social id leads to one account at most, so one that is linked already cannot be used for
    // another.
    if (linkedUser(call) != 0) return {"exists"};
    if (findUser(call.db, name)) return {"username"};
    link(call, createUser(call, name));
    return succeeded();
}

Reply connectFacebook(const Call& call) {
    const Id user = authenticate(call);
    // Linking the same id to the same account again is no error and changes nothing.
    if (const Id linked = linkedUser(call); linked != 0 && linked != user) return {"exists"};
    link(call, user);
    return succeeded();
}

Reply disconnectFacebook(const Call& call) {
    // The condition sits in the UPDATE itself: an account without a password matches no row, so
    // the count is 0 and the link stays. Otherwise its player could not log in again.
    if (call.db.run("UPDATE users SET facebookId = NULL WHERE id = ? AND password NOT NULL", {authenticate(call)}) ==
        0) {
        throw Refusal(Status::Forbidden, "the account has no other way to log in");
    }
    return succeeded();
}

Reply setSessionKey(const Call& call) {
    const Id user = authenticate(call);
    // A new key overwrites the old, so only the latest one logs in.
    call.db.run("UPDATE users SET sessionKey = ? WHERE id = ?", {sha256(call.form.digest("sessionKey")), user});
    return succeeded();
}

// Only its time matters, and every authenticated request records that.
Reply setActivity(const Call& call) {
    authenticate(call);
    std::ignore = call.form.oneOf("activity", {"active", "suspended", "killed", "loggedOut"});
    return succeeded();
}

Reply clearDeviceId(const Call& call) {
    const Id user = authenticate(call);
    // Clears the device only if it is still the one on the account, so a late request from an old
    // phone does not unbind the newer one.
    call.db.run("UPDATE users SET deviceId = NULL WHERE id = ? AND deviceId = ?", {user, call.form.text("deviceId")});
    return succeeded();
}

Reply getUser(const Call& call) {
    // The same record as signIn sends, alone in its array.
    return jsonReply(json::array({ownRecord(call.db, authenticate(call))}));
}

}  // namespace

void addSignInRoutes(Routes& routes) {
    routes.insert({
        {"POST /php/login.php", login},
        {"POST /php/facebook_login.php", facebookLogin},
        {"POST /php/create_facebook_account.php", createFacebookAccount},
        {"POST /php/connect_account_to_facebook.php", connectFacebook},
        {"POST /php/disconnect_account_to_facebook.php", disconnectFacebook},
        {"POST /php/set_session_key.php", setSessionKey},
        {"POST /php/set_activity.php", setActivity},
        {"POST /php/clear_device_id.php", clearDeviceId},
        {"POST /php/get_user.php", getUser},
    });
}

}  // namespace quibbix::devserver
