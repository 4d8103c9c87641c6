/*
 * Drives the account dialogs on a scripted phone, from the typed fields to the form that is sent,
 * the alert and the state left behind. A Change carries one dialog's accepted input, and the
 * tables pair these constants with faulty input, expected bodies or server replies. Sending and
 * answering are separate steps: an account request stays open until the test answers it, and an
 * answer goes to the oldest open one of its endpoint. Tests lean on that order to let replies
 * arrive after a dialog has closed or another account has signed in.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/device/session.h"
#include "platform/crypto/digest.h"
#include "tests/settings/settings_phone.h"

namespace quibbix::settings {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

/// An account dialog, and entries that it accepts.
struct Change {
    Account account;
    std::string row;
    // One text for each field from the top. The count must match, because submit throws a
    // DriverError otherwise, so {""} is one field left blank and {} is a dialog without fields.
    Texts typed;
    std::string button;
    std::string endpoint;

    void request(Phone& phone) const {
        chooseRow(phone, row);
        submit(phone, typed, button);
    }
};

using enum Account;
const Change password{Password, "Change password", {"old", "sixsix", "sixsix"}, "Change", "change_password.php"};
const Change name{Password, "Change username", {"Alice123", "old"}, "Change", "change_username.php"};
const Change socialName{SocialOnly, "Change username", {"Ali"}, "Change", "change_username.php"};
// The plus sign shows that the form is escaped, since a bare + would be read as a space. The blank
// password is accepted here and goes out as a digest.
const Change mail{Password, "Change email", {"a+b@c.se", ""}, "Change", "change_mail.php"};
const Change addition{
    SocialOnly, "Set mail & password", {"a@c.se", "sixsix", "sixsix"}, "Set", "add_mail_and_password_question.php"};
const Change deletion{Password, "Delete user", {""}, "Delete", "delete_user.php"};
const Change socialDeletion{SocialOnly, "Delete user", {}, "Delete", "delete_account_immediately.php"};

constexpr auto linkEndpoint = "connect_account_to_facebook.php";
constexpr auto unlinkEndpoint = "disconnect_account_to_facebook.php";
constexpr auto unexpected = "Error: An unexpected error occured!";

// The answers must be in place before the row is chosen, because "Alva" can be picked only once
// the identities have come. The link request itself gets no answer here, so a test can hold it
// back.
void requestLink(SettingsPhone& phone) {
    phone.net.answer("identities", R"([{"id":"7654321","name":"Alva"}])");
    phone.net.answer("login", R"({"access_token":"token"})");
    phone.net.answer("me", R"({"id":"7654321","name":"Alva"})");
    chooseRow(phone, "Connect to facebook");
    phone.choose("Alva");
}

void saveSession(SettingsPhone& phone, const std::string& userName) {
    session::save(phone.platform().files, SavedSession{userName, "someone@example.com", "key"});
}

// Several attempts break more than one rule, so the expected text fixes the order of the checks.
// For a new password, {"", "a", "b"} is blank, mismatched and too short, and the blank field is
// what is reported. "five5" and "ninechars" lie one character outside their limits.
TEST(AccountDialogs, ReportTheFirstFaultAndSendNothing) {
    const std::string unfilled = "All fields must be filled";
    const std::string mismatch = "Confirmation does not match new password";
    const std::string tooShort = "Password must be at least 6 characters long";
    const std::string badName = "Username must be 2 - 8 charaters long, just contain: a-z,A-Z,0-9";
    const std::string badMail = "Wrong mail format";
    const struct {
        const Change& change;
        std::vector<std::pair<Texts, std::string>> attempts;
    } cases[] = {
        {password, {{{"", "a", "b"}, unfilled}, {{"old", "a", "b"}, mismatch}, {{"old", "five5", "five5"}, tooShort}}},
        {name, {{{"al", ""}, unfilled}, {{"al", "old"}, badName}, {{"Åsa", "old"}, badName}}},
        {socialName, {{{""}, badName}, {{"ninechars"}, badName}}},
        {mail, {{{"", ""}, badMail}, {{"a@c.s", "old"}, badMail}}},
        {addition,
         {{{"bad", "a", ""}, unfilled},
          {{"bad", "a", "b"}, mismatch},
          {{"bad", "a", "a"}, tooShort},
          {{"bad", "sixsix", "sixsix"}, badMail}}},
    };
    for (const auto& [change, attempts] : cases) {
        SettingsPhone phone(change.account);
        chooseRow(phone, change.row);
        // The attempts for one change go into the same open dialog. If a complaint closed it, the
        // next submit would find no fields and throw.
        for (const auto& [typed, complaint] : attempts) {
            submit(phone, typed, change.button);
            EXPECT_EQ(phone.takeAlert(), "Error: " + complaint) << change.row;
        }
        EXPECT_THAT(phone.net.endpoints(), IsEmpty()) << change.row;
    }
}

TEST(AccountDialogs, KeepWhatWasTypedUntilTheyCloseAndNeverShowAPassword) {
    SettingsPhone phone;
    chooseRow(phone, name.row);
    submit(phone, {"a_b", "hidden"}, name.button);
    phone.takeAlert();
    EXPECT_TRUE(phone.sees("a_b"));
    EXPECT_FALSE(phone.sees("hidden"));

    submit(phone, name.typed, name.button);
    // A lost connection must not cost the player the typed name, so the dialog stays open with its
    // text.
    phone.net.drop(name.endpoint);
    phone.settle();
    EXPECT_THAT(phone.takeAlert(), StartsWith("Connection problem"));
    EXPECT_TRUE(phone.sees("Alice123"));

    phone.choose("Cancel");
    chooseRow(phone, name.row);
    EXPECT_FALSE(phone.sees("Alice123"));
}

TEST(AccountRequests, CarryTheirFieldsInOrderAndPasswordsOnlyAsDigests) {
    // Builds the common start of the bodies. An empty password still gives a digest, that of the
    // empty text, whereas the username change of a SocialOnly account sends oldPass with no value
    // at all.
    const auto credentials = [](std::string_view key, std::string_view typed) {
        return fmt::format("userId=1&{}={}&personalSecret=s3cret", key, sha256(typed));
    };
    // The secret differs from one request to the next, so its form is checked instead: 64
    // lowercase hex digits.
    const std::string secret = "&secret=[0-9a-f]{64}";
    const std::string server = "&server=http%3A%2F%2Fservices.test%2Fphp";
    const std::pair<const Change&, std::string> cases[] = {
        {password, credentials("oldPass", "old") + "&newPass=" + sha256("sixsix")},
        {name, credentials("oldPass", "old") + "&newName=Alice123"},
        {socialName, "userId=1&personalSecret=s3cret&oldPass=&newName=Ali"},
        {mail, credentials("oldPass", "") + "&newMail=a%2Bb%40c.se" + secret + server},
        {addition, credentials("pass", "sixsix") + "&mail=a%40c.se" + secret + "&userName=alice"},
        {deletion, credentials("oldPass", "") + secret + server},
        {socialDeletion, "userId=1&personalSecret=s3cret"},
    };
    for (const auto& [change, body] : cases) {
        SettingsPhone phone(change.account);
        change.request(phone);
        // MatchesRegex has to match the whole body, so an extra, missing or reordered field fails.
        EXPECT_THAT(phone.net.last(change.endpoint).body, MatchesRegex(body));
    }
}

TEST(AccountReplies, OnlyASuccessClosesTheDialog) {
    struct Answer {
        std::string text;
        std::string alert;
        int status = 200;
    };
    const Answer errorPage{"<h1>Bad Gateway</h1>", unexpected, 502};
    // One letter away from the marker "succed", so a near miss must count as a failure.
    const Answer noMarker{"succeed", unexpected};
    // The marker alone is not enough: a fault named after it takes precedence.
    const Answer mailTaken{"succed duplicate mail", "Error: Mail already exists"};
    const Answer mailed{"succed", "Done: An mail will be sent to your current mail to confirm your change."};
    const struct {
        const Change& change;
        std::vector<Answer> refusals;
        Answer success;
    } cases[] = {
        {password, {{"Wrong", "Error: Password was not correct"}, errorPage}, {"", "Done: Your password has"}},
        {mail, {mailTaken, {"succed wrong password", "Error: Wrong password!"}, noMarker}, mailed},
        {addition, {mailTaken, noMarker}, mailed},
        {deletion, {{"succed Wrong", "Error: Wrong password!"}, noMarker}, {"succed", "Done: An mail will be sent"}},
        {socialDeletion, {noMarker}, {"succed", "Done: You account was successfully deleted"}},
    };
    for (const auto& [change, refusals, success] : cases) {
        SCOPED_TRACE(change.endpoint);
        SettingsPhone phone(change.account);
        change.request(phone);
        for (const Answer& refusal : refusals) {
            EXPECT_EQ(phone.answer(change.endpoint, refusal.text, refusal.status), refusal.alert);
            // The next step needs the open dialog, so the test stops here if it has closed. The
            // fields keep their text, and pressing the button alone sends the next request.
            ASSERT_TRUE(phone.dialogIsOpen());
            phone.choose(change.button);
        }
        // Checked before the success, because an accepted addition sends a further request for the
        // confirmation mail.
        EXPECT_THAT(phone.net.endpoints(), testing::Each(change.endpoint));
        EXPECT_THAT(phone.answer(change.endpoint, success.text), StartsWith(success.alert));
        EXPECT_FALSE(phone.dialogIsOpen());
        EXPECT_EQ(phone.state().signedIn(), change.button != "Delete");
    }
}

TEST(AccountReplies, TheDeviceTakesANewNameOnlyWhenTheServerHas) {
    SettingsPhone phone;
    saveSession(phone, "alice");
    name.request(phone);
    // One request is already open and three presses add three more, which gives one for each of
    // the four answers below.
    for (int press = 0; press < 3; ++press) {
        phone.choose(name.button);
    }
    EXPECT_EQ(phone.answer(name.endpoint, "Duplicate Wrong"), "Error: Password was not correct");
    EXPECT_EQ(phone.answer(name.endpoint, "Duplicate"), "Error: Username already in use");
    EXPECT_EQ(phone.answer(name.endpoint, "Not found", 404), unexpected);
    EXPECT_EQ(phone.state().currentUserData.UserName, "alice");

    // For a username an empty reply is the success, with no marker. The dialog stays open after
    // it.
    EXPECT_EQ(phone.answer(name.endpoint, ""), "Done: Your username has successfully been changed");
    EXPECT_TRUE(phone.dialogIsOpen());
    EXPECT_EQ(phone.state().currentUserData.UserName, "Alice123");
    const SavedSession saved = session::load(phone.platform().files).value_or(SavedSession{});
    EXPECT_EQ(saved.userName, "Alice123");
    EXPECT_EQ(saved.sessionKey, "key");
}

TEST(AccountReplies, TheConfirmationMailBelongsToTheRequestThatWasAnswered) {
    SettingsPhone phone(SocialOnly);
    addition.request(phone);
    submit(phone, {"later@c.se", "sixsix", "sixsix"}, addition.button);
    const auto requests = phone.net.sent(addition.endpoint);
    EXPECT_NE(requests.at(0).field("secret"), requests.at(1).field("secret"));

    phone.answer(addition.endpoint, "succed");
    EXPECT_EQ(phone.net.last("send_add_password_mail.php").body,
              encodeForm({{"secret", requests[0].field("secret").value_or("")},
                          {"mail", "a@c.se"},
                          {"server", phone.app().server.address()}}));
}

TEST(AccountReplies, ALateSuccessLeavesTheNextDialogOpen) {
    SettingsPhone phone;
    password.request(phone);
    phone.choose("Cancel");
    chooseRow(phone, password.row);
    // The reply belongs to the cancelled dialog, so its alert appears but must not close the one
    // opened since.
    EXPECT_THAT(phone.answer(password.endpoint, ""), StartsWith("Done"));
    EXPECT_TRUE(phone.sees("Old password"));
}

TEST(SocialLink, FollowsTheServersAnswerWhereverThePlayerIsByThen) {
    SettingsPhone phone;
    requestLink(phone);
    EXPECT_EQ(phone.net.last(linkEndpoint).body, "userId=1&personalSecret=s3cret&facebookId=7654321");
    EXPECT_THAT(phone.answer(linkEndpoint, "exists"), StartsWith("Error: Another Quibbix account"));
    EXPECT_FALSE(phone.state().hasFacebook);

    // No identity is picked this time, and still a link request has to be open for the answer
    // below. Going back leaves the settings before it arrives.
    phone.choose("Connect to facebook");
    phone.choose("Back");
    phone.net.forgetSent();
    EXPECT_EQ(phone.answer(linkEndpoint, "succed"),
              "Done: The facebook account 'Alva' is now connected to this Quibbix account (alice)!");
    EXPECT_TRUE(phone.state().hasFacebook);
    EXPECT_THAT(phone.net.endpoints(), ElementsAre("get_user.php"));

    phone.enter(scene::settings);
    phone.state().notFacebookNow = false;
    phone.choose("Disconnect from facebook");
    // Here an empty reply is a failure, unlike for passwords and usernames.
    EXPECT_EQ(phone.answer(unlinkEndpoint, ""), unexpected);
    phone.choose("Disconnect from facebook");
    phone.choose("Back");
    phone.enter(scene::settings);
    EXPECT_EQ(phone.answer(unlinkEndpoint, "succed"),
              "Done: Facebook is now disconnected from this Quibbix account (alice)!");
    EXPECT_TRUE(phone.sees("Connect to facebook"));
    EXPECT_TRUE(phone.state().notFacebookNow);
    EXPECT_FALSE(phone.state().currentUserData.isLinked());
}

TEST(Logout, TellsTheServerAndLeavesNothingToTheNextAccount) {
    SettingsPhone phone;
    saveSession(phone, "alice");
    State& state = phone.state();
    state.setFriends({{.UserId = "2"}});
    state.facebookFriends = {{.id = "3"}};
    state.alertQueue = {{.title = "Goal accomplished"}};
    state.totData.emplace();
    state.deviceId = "token";
    // A failing call must neither stop the logout nor raise an alert.
    phone.net.fail("clear_device_id.php");
    chooseRow(phone, "Log out");

    EXPECT_THAT(phone.net.endpoints(), ElementsAre("clear_device_id.php", "set_activity.php"));
    EXPECT_EQ(phone.net.last("clear_device_id.php").body, "userId=1&personalSecret=s3cret&deviceId=token");
    EXPECT_EQ(phone.net.last("set_activity.php").body, "userId=1&personalSecret=s3cret&activity=loggedOut");
    EXPECT_EQ(phone.scene(), scene::startscreen);
    EXPECT_EQ(phone.takeAlert(), "");
    // The saved secret is overwritten with a pair of quote characters rather than with no bytes.
    EXPECT_EQ(phone.platform().files.readSecret("savedSession").bytes, R"("")");
    EXPECT_FALSE(state.signedIn() || state.friendList || state.totData);
    EXPECT_TRUE(state.friendIdList.empty() && state.facebookFriends.empty() && state.alertQueue.empty());
}

TEST(Logout, LateRepliesNeitherBringBackASessionNorTouchTheNextAccount) {
    SettingsPhone phone;
    saveSession(phone, "alice");
    requestLink(phone);
    // Two username changes are left open, one to be answered before the next account signs in and
    // one after. Cancel closes the dialog but not the request.
    for (const Change* change : {&name, &name, &deletion}) {
        change->request(phone);
        phone.choose("Cancel");
    }
    chooseRow(phone, "Log out");
    EXPECT_THAT(phone.answer(name.endpoint, ""), StartsWith("Done"));
    // The late rename still shows its alert, but it must not write a session back after the
    // logout.
    EXPECT_FALSE(session::load(phone.platform().files));

    State& state = phone.state();
    state.currentUserData = {.UserId = "2", .UserName = "bob"};
    state.currentUser = "2";
    state.personalSecret = "other";
    saveSession(phone, "bob");
    // "succed" is a success for the link and the deletion. Taken for bob, it would set hasFacebook
    // or sign him out, so no alert and no change may follow.
    for (const std::string& endpoint : Texts{name.endpoint, linkEndpoint, deletion.endpoint}) {
        EXPECT_EQ(phone.answer(endpoint, "succed"), "") << endpoint;
    }
    EXPECT_TRUE(state.signedIn());
    EXPECT_FALSE(state.hasFacebook);
    EXPECT_EQ(state.currentUserData.UserName, "bob");
    EXPECT_EQ(session::load(phone.platform().files).value_or(SavedSession{}).userName, "bob");
}

}  // namespace
}  // namespace quibbix::settings
