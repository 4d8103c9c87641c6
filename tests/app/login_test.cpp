/*
 * Follows a login from the request to what it leaves behind: the screen, the alert, the saved
 * session and the social session. logIn prepares the phone for one of three ways, starts the
 * login, answers or drops the request and lets the phone settle, so the tests mostly read the
 * outcome. A reply may be a JSON array, a bare marker word or both, and what a marker leads to
 * depends on the way and on where it stands.
 */
#include "app/accounts/login.h"

#include <gmock/gmock.h>

#include "app/device/session.h"
#include "platform/crypto/digest.h"
#include "tests/app/fake_social.h"

namespace quibbix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

enum class Way { Password, Automatic, Social };

// fields goes inside the user object, behind the id and the secret; rest follows the object as
// further elements of the array. Each rest therefore has to begin with a comma for the reply to
// stay valid JSON.
std::string loginReply(const std::string& fields = R"("UserName":"alice")", const std::string& rest = "") {
    return R"([{"UserId":"1","PersonalSecret":"s3cret",)" + fields + '}' + rest + ']';
}

/// Without a reply the request fails.
void logIn(ScriptedPhone& phone, Way way, const std::optional<std::string>& reply) {
    const char* const endpoint = way == Way::Social ? "facebook_login.php" : "login.php";
    // The automatic way starts from the login screen as well, so that ending on the start screen
    // shows a real move and not just the place where it began.
    phone.enter(way == Way::Social ? scene::startscreen : scene::loginUser);
    phone.state().facebookResponse = SocialUser{"100001"};
    // The saved key is a known text, which lets a test see that the automatic login sends exactly
    // this one.
    if (way == Way::Automatic) session::save(phone.platform().files, SavedSession{"alice", "", "oldKey"});

    if (way == Way::Password) logInWithPassword(phone.app(), "alice", "sesame1", [] {});
    if (way == Way::Automatic) logInWithSavedSession(phone.app());
    if (way == Way::Social) logInWithSocialId(phone.app());
    reply ? phone.net.reply(endpoint, *reply) : phone.net.drop(endpoint);
    phone.settle();
}

TEST(Login, EachWayHeedsItsMarkersInItsOwnOrder) {
    using enum Way;
    using namespace scene;
    const std::string name = R"("UserName":"alice")";
    // Where markers meet, the way decides: a password login reports "deprecated" ahead of "wrong",
    // but an automatic one lets "wrong" win and goes to the start screen without an alert. A name
    // that merely contains a marker, such as wrong1 or Felt, must still sign in, and so must a
    // player whose info text is "deprecated soon".
    const struct {
        Way way;
        std::optional<std::string> reply;
        std::string_view ends;
        const char* alert;
        const char* language = "en";
    } cases[] = {
        {Password, std::nullopt, loginUser, "Connection problem"},
        {Password, "wrong updateNeeded deprecated", startscreen, "Old version"},
        {Password, "wrong", loginUser, "Wrong mail/username/password"},
        {Password, loginReply(name, R"(,"updateNeeded")"), mainMenu, "New version available"},
        {Password, loginReply(name, R"(,"wrong")"), loginUser, "Wrong mail/username/password"},
        {Password, loginReply(R"("UserName":"wrong1")", R"(,0,0,0,"deprecated soon")"), mainMenu, "Info: deprecated"},
        {Password, R"([{"UserId":"1"}])", loginUser, "An unexpected error"},
        {Automatic, std::nullopt, startscreen, "Connection problem"},
        {Automatic, "deprecated wrong", startscreen, ""},
        {Automatic, "deprecated", startscreen, "Old version"},
        {Automatic, loginReply(name, R"(,"updateNeeded")"), mainMenu, "New version available"},
        {Automatic, loginReply(R"("UserName":"wrong1")"), mainMenu, ""},
        {Automatic, "[]", startscreen, ""},
        {Social, std::nullopt, startscreen, ""},
        {Social, "Error deprecated", startscreen, "Old version"},
        {Social, "noAccount Error", startscreen, "An unexpected facebook error"},
        {Social, "Fel", startscreen, "Facebook", "sv"},
        {Social, loginReply(R"("UserName":"Felt")"), mainMenu, "", "sv"},
        {Social, "<html>", startscreen, "An unexpected error"},
    };
    for (const auto& [way, reply, ends, alert, language] : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(way)) + ": " + reply.value_or("failure"));
        // A phone for each row keeps the session and the alerts of one login out of the next.
        ScriptedPhone phone({.language = language});
        logIn(phone, way, reply);
        EXPECT_EQ(phone.scene(), ends);
        EXPECT_EQ(phone.state().signedIn(), ends == mainMenu);
        // An empty alert text in the table means that no alert may come. This check is needed
        // because HasSubstr of an empty text matches whatever alert there is.
        EXPECT_EQ(phone.alert() != nullptr, *alert != '\0');
        EXPECT_THAT(phone.takeAlert(), HasSubstr(alert));
        // A second take finds nothing, so no row raises two alerts.
        EXPECT_EQ(phone.takeAlert(), "");
    }
}

TEST(Login, OnlyAFreshLoginMakesANewKeyAndItNeverLiesOnDiskInTheClear) {
    ScriptedPhone phone;
    logIn(phone, Way::Automatic, loginReply());
    EXPECT_EQ(phone.net.last("login.php").body,
              "user=alice&sessionKey=oldKey&lang=en&version=7&deviceId=&langLocale=en");
    EXPECT_TRUE(phone.net.sent("set_session_key.php").empty());

    std::set<std::string> keys;
    for (const Way way : {Way::Password, Way::Social}) {
        // The same draw and the same clocks must still give another key.
        ScriptedPhone other;
        other.platform().random.seed(1);
        logIn(other, way, loginReply());
        const std::string key = session::load(other.platform().files).value().sessionKey;
        keys.insert(key);
        EXPECT_THAT(key, MatchesRegex("[0-9a-f]{64}"));
        // The key sent to the server is compared with the one loaded from disk; if they differed,
        // the next automatic login would send a key that the server was not given.
        EXPECT_EQ(other.net.last("set_session_key.php").body, "userId=1&personalSecret=s3cret&sessionKey=" + key);
        EXPECT_THAT(other.home.read("documents/savedSession"), Not(HasSubstr(key)));
        // The password login reports an activity, the social one does not.
        EXPECT_EQ(other.net.sent("set_activity.php").empty(), way == Way::Social);
    }
    // Both phones had the same seed, so two entries in the set show that the keys do not rest on
    // the draw alone.
    EXPECT_EQ(keys.size(), 2U);
}

TEST(Login, ASessionThatCannotBeDecryptedOpensTheStartScreen) {
    const Home home;
    home.write("documents/savedSession", R"({"userName":"alice","sessionKey":"in the clear, so not ours"})");
    // The phone starts up from the files in home. The file is readable JSON with both fields, so
    // it would pass for a session if it were taken without being decrypted.
    EXPECT_EQ(Phone(home).scene(), scene::startscreen);
}

TEST(Login, AnAccountInheritsNothingButTheAbsenceOfAds) {
    ScriptedPhone phone;
    State& state = phone.state();
    logIn(phone, Way::Password, loginReply(R"("Ads":"0","Multi":"0")"));
    EXPECT_FALSE(state.showMulti);
    // Leaves goal flags from the first account behind, which the next login has to clear.
    state.tempGoalArray.flags.resize(39);

    logIn(phone, Way::Social, loginReply(R"("Ads":"1","Multi":"1")"));
    EXPECT_TRUE(state.showMulti);
    // The first account's "Ads" of 0 outlasts the second's 1, whereas showMulti follows the newer
    // reply.
    EXPECT_FALSE(state.showAds);
    EXPECT_TRUE(state.tempGoalArray.flags.empty());
}

TEST(Login, TheInfoAlertOffersOnlyTheButtonsThatAreTrue) {
    ScriptedPhone phone;
    // Of the four flags behind "with buttons", two are the JSON value true, and two buttons join
    // Cancel. The number 1 and the text "true" do not count as true.
    logIn(phone, Way::Password, loginReply(R"("Mail":null)", R"(,0,0,0,"plain","with buttons",true,1,"true",true)"));
    EXPECT_THAT(phone.alert()->buttons, ElementsAre("Cancel", "Facebook", "Rate"));
    phone.tap("Facebook");
    EXPECT_THAT(phone.shell().opened, ElementsAre(phone.app().setting("socialPage")));
    EXPECT_EQ(phone.takeAlert(), "Info: plain");
    EXPECT_TRUE(phone.state().pureFacebook);
}

TEST(Login, ALinkedAccountGetsASocialSessionOnlyIfItIsItsOwn) {
    for (const std::string id : {"100001", "100002"}) {
        ScriptedPhone phone;
        FakeSocial& social = FakeSocial::install(phone);
        logIn(phone, Way::Password, loginReply(R"("FacebookId":"100001")"));
        social.openSession();
        // An open session does not yet tell whose it is. It counts once "me" is answered with the
        // id that the login gave as FacebookId; for 100002 the plug-in is logged out instead.
        EXPECT_FALSE(phone.state().hasSocialSession());
        social.answer(R"({"id":")" + id + R"("})");
        EXPECT_EQ(phone.state().hasSocialSession(), id == "100001");
        if (id == "100001") continue;
        // The event that confirms the logout must not set off another login, which the exact list
        // of calls would show.
        social.listener({.phase = SocialEvent::Phase::Logout});
        EXPECT_THAT(social.calls, ElementsAre("login", "me", "logout"));
    }
}

TEST(LoginScreen, ChecksTheUserTextAndSendsOnlyADigest) {
    ScriptedPhone phone;
    phone.choose("Login with Quibbix account");
    phone.tap("Lost password");
    EXPECT_EQ(phone.takeAlert(), "Error: You must enter your username or mail above.");
    phone.fill("Username / Mail", "ab");
    phone.tap("Login");
    EXPECT_EQ(phone.takeAlert(), "Error: Wrong mail/username format");
    // Both refusals are decided on the phone, before any request is made.
    EXPECT_TRUE(phone.net.endpoints().empty());

    // The field still has the focus and holds "ab", so one more letter makes "abc", which is long
    // enough. Tab then moves on to the password.
    phone.type("c");
    phone.press(Key::Tab);
    phone.type("sesame1");
    phone.tap("Login");
    const auto sent = phone.net.last("login.php");
    EXPECT_EQ(sent.body, "user=abc&password=" + sha256("sesame1") + "&lang=en&version=7&deviceId=&langLocale=en");
    EXPECT_EQ(sent.timeout, 10s);
}

}  // namespace
}  // namespace quibbix
