/*
 * Exercises the account endpoints of a development server over HTTP: signing up, logging in,
 * changing details, linking a Facebook id and deleting. Several of these changes only take effect
 * when a mailed link is opened, so the tests look at the state before and after get(lastLink()).
 * The server's clock is moved by hand to reach the time limits, and a restart shows what was
 * really written to disk.
 */
#include <fstream>

#include "devserver/core/secrets.h"
#include "tests/devserver/server_fixture.h"

namespace quibbix::devserver {
namespace {

using testing::HasSubstr;
using testing::Not;
using Accounts = ServerTest;

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

TEST_F(Accounts, ALinkWorksOnceAndForFourHours) {
    EXPECT_EQ(askForAccount("ann").body, "succed");
    EXPECT_EQ(login("ann", {{"password", password}}).body, "wrong");
    // One minute past the four hours the link has expired, and the name and mail can be asked for
    // again below.
    server->advanceClock(4h + 1min);
    EXPECT_EQ(get(lastLink()).status, 410);

    askForAccount("ann");
    // Two requests for the same name are open at once. The later link is opened first and takes
    // the name, so the earlier one ends in a conflict (409) and not in an expiry (410).
    const std::string rival = lastLink();
    askForAccount("ann");
    server->advanceClock(4h - 1min);
    // The token the phone sent with its request does not open the account; only the one in the
    // mailed link does.
    EXPECT_EQ(get("/confirm?token=" + token).status, 410);
    EXPECT_EQ(get(lastLink()).status, 200);
    EXPECT_EQ(get(lastLink()).status, 410);
    EXPECT_EQ(get(rival).status, 409);

    const json reply = login("ann@example.org", {{"password", password}}).decoded();
    EXPECT_TRUE(holds(reply[0],
                      R"({"UserName":"ann","FacebookId":null,"Multi":"1","PlayedRounds":"0","LanguageLocale":"sv"})"));
    EXPECT_EQ(json(reply.begin() + 4, reply.end()), json::parse(R"(["","",false,false,false,false])"));
    // The mail is compared without regard to case, and it is reported although the name is taken
    // as well.
    EXPECT_EQ(askForAccount("ANN").body, "mail");
}

TEST_F(Accounts, KeysAndPasswordsLogInButAreNotStored) {
    const Account ann = signUp("ann");
    const std::string key(64, 'c');
    // A session key is worth nothing until the signed-in account has registered it.
    EXPECT_EQ(login("ann", {{"sessionKey", key}}).body, "wrong");
    post(ann, "set_session_key.php", {{"sessionKey", key}});
    post(ann, "set_locale_language.php", {{"localeLang", "no"}});
    restart();
    const json record = login("ann", {{"sessionKey", key}}).decoded()[0];
    EXPECT_EQ(record["PersonalSecret"], ann.secret);
    EXPECT_EQ(record["LanguageLocale"], "no");

    // The server is shut down before its database file is read, so that the file is no longer
    // being written to.
    server.reset();
    const std::string stored = contentOf(folder / "quibbix.db");
    EXPECT_THAT(stored, testing::AllOf(HasSubstr("ann@example.org"), Not(HasSubstr(password)), Not(HasSubstr(key))));
}

TEST_F(Accounts, AMailedPasswordWaitsForItsLink) {
    signUp("ann");
    EXPECT_THAT(post("forgot_password.php", {{"user", "nobody"}}).body, Not(HasSubstr("succed")));
    EXPECT_EQ(post("forgot_password.php", {{"user", "ann"}}).body, "succed");
    // The sign-up sent the first mail, so this is the second. The label is 14 characters long and
    // the password after it 12; it is hashed here because the login expects the hash.
    const std::string mail = contentOf(folder / "outbox/0002.txt");
    const std::string mailed = sha256(mail.substr(mail.find("New password: ") + 14, 12));
    EXPECT_EQ(login("ann", {{"password", mailed}}).body, "wrong");
    get(lastLink());
    // Opening the link swaps the passwords: the old one stops working at the moment the mailed one
    // starts.
    EXPECT_EQ(login("ann", {{"password", password}}).body, "wrong");
    EXPECT_THAT(login("ann", {{"password", mailed}}).body, HasSubstr("PersonalSecret"));
}

TEST_F(Accounts, ChangesAnswerWithTheirOwnMarkers) {
    const Account ann = signUp("ann");
    signUp("bob");
    // The rows share one account and their order matters. The refusals come first; then the
    // password becomes token, so the last row logs its change with the very value that an earlier
    // row was refused for. "Bob" collides with bob because names are compared without regard to
    // case.
    const struct {
        const char* endpoint;
        Fields fields;
        const char* body;
    } cases[] = {
        {"change_password.php", {{"oldPass", token}, {"newPass", token}}, "Wrong password"},
        {"change_username.php", {{"oldPass", ""}, {"newName", "anna"}}, "Wrong password"},
        {"change_username.php", {{"oldPass", password}, {"newName", "Bob"}}, "Duplicate"},
        {"change_username.php", {{"oldPass", password}, {"newName", "a,b"}}, "Refused"},
        {"change_mail.php", {{"oldPass", token}, {"newMail", "a@b.se"}, {"secret", token}}, "wrong password"},
        {"change_mail.php",
         {{"oldPass", password}, {"newMail", "bob@example.org"}, {"secret", token}},
         "duplicate mail"},
        {"delete_user.php", {{"oldPass", token}, {"secret", token}}, "Wrong password"},
        {"delete_account_immediately.php", {}, "Refused"},
        {"add_mail_and_password_question.php", {{"pass", token}, {"mail", "a@b.se"}, {"secret", token}}, "Refused"},
        {"send_mail_invite.php", {{"user", ann.id}, {"mail", "pal@b.se"}}, "succed"},
        {"change_username.php", {{"oldPass", password}, {"newName", "anna"}}, "succed"},
        {"change_password.php", {{"oldPass", password}, {"newPass", token}}, "succed"},
        {"change_mail.php", {{"oldPass", token}, {"newMail", "a@b.se"}, {"secret", token}}, "succed"},
    };
    for (const auto& [endpoint, fields, body] : cases) {
        EXPECT_EQ(post(ann, endpoint, fields).body, body) << endpoint;
    }
    get(lastLink());
    EXPECT_EQ(login("a@b.se", {{"password", token}}).decoded()[0]["UserName"], "anna");
}

TEST_F(Accounts, ASocialAccountGainsAPassword) {
    const Account ann = signUp("ann");
    const Fields social{{"facebookId", "100000002"}};
    EXPECT_EQ(login("", social).body, "noAccount");
    // The name is checked before the account is made, so the same Facebook id can be tried again
    // with another name.
    EXPECT_EQ(post("create_facebook_account.php", {{"userName", "ann"}, *social.begin()}).body, "username");
    EXPECT_EQ(post("create_facebook_account.php", {{"userName", "bob"}, *social.begin()}).body, "succed");
    const json record = login("", social).decoded()[0];
    EXPECT_TRUE(holds(record, R"({"Mail":null,"FacebookId":"100000002"})"));
    const Account bob{record["UserId"], record["PersonalSecret"]};

    EXPECT_EQ(post(ann, "connect_account_to_facebook.php", social).body, "exists");
    // Only ids that belong to an account come back; the second one in the list is unknown.
    EXPECT_EQ(ask(ann, "get_facebook_friends.php", {{"array", "(100000002,100000003)"}}).at(0)["FacebookId"],
              "100000002");
    // The search ignores case and leaves the Facebook id out of what others see.
    EXPECT_TRUE(
        holds(post("search_user.php", {{"user", "BO"}}).decoded().at(0), R"({"UserName":"bob","FacebookId":null})"));
    // Without a password the Facebook id is the only way in, so it cannot be removed yet. The
    // password, its mail and the opened link below lift that.
    EXPECT_EQ(post(bob, "disconnect_account_to_facebook.php").status, 403);

    post(bob, "add_mail_and_password_question.php", {{"pass", password}, {"mail", "b@b.se"}, {"secret", token}});
    post("send_add_password_mail.php", {{"secret", token}, {"mail", "b@b.se"}});
    get(lastLink());
    EXPECT_EQ(post(bob, "disconnect_account_to_facebook.php").body, "succed");
    EXPECT_TRUE(holds(login("bob", {{"password", password}}).decoded()[0], R"({"Mail":"b@b.se","FacebookId":null})"));
}

TEST_F(Accounts, ADeletedAccountLeavesNobodyWaiting) {
    const Account ann = signUp("ann");
    const Account bob = signUp("bob");
    const std::string game = startMatch(ann, bob);
    challenge(bob, ann);
    // The account is deleted by the link, not by this request.
    post(bob, "delete_user.php", {{"oldPass", password}, {"secret", token}});
    get(lastLink());

    // An id of -1 stands for a player who no longer exists. The open challenge disappears, and the
    // running match is won by the one who is left.
    EXPECT_EQ(ask(ann, "get_other_user.php", {{"otherUser", bob.id}}).at(0)["UserId"], "-1");
    EXPECT_EQ(ask(ann, "get_match_requests.php"), json::array());
    EXPECT_TRUE(holds(ask(ann, "get_matches.php").at(0), R"({"HistoryOpponent":"1","PlayerWon":"1"})"));
    EXPECT_EQ(ask(ann, "get_global_rank.php").size(), 1);
    EXPECT_EQ(post({bob.id, ""}, "get_user.php").status, 403);
    // The phone drops a round that is denied; any other answer would block its queue for good.
    EXPECT_TRUE(holds(submit(bob, game, 0, 5), R"({"Body":"denied","GameId":"1","UserId":"2","Round":"0"})"));
    // The name is free again but the id is not reused, so old matches cannot be taken for those of
    // the new account.
    EXPECT_NE(signUp("bob").id, bob.id);
}

}  // namespace

}  // namespace quibbix::devserver
