/*
 * Drives the sign-up, Facebook and invitation screens through a scripted phone whose network and
 * social login are test doubles. Each test fills in a form, then checks the alert or the recorded
 * requests. Replies given with answer() are set before the tap that sends the request, while
 * reply() serves a request that is already waiting.
 */
#include <gmock/gmock.h>

#include "tests/app/fake_social.h"

namespace quibbix {
namespace {

using testing::HasSubstr;

constexpr const char* endpoint = "creation_question.php";

struct SignUp : testing::Test {
    // Opens the form only when the phone is not already showing it, so the table-driven tests can
    // submit again after a refused attempt.
    void submit(const char* userName, const char* mail, const char* password) {
        if (phone.scene() != scene::createAccount) phone.choose("Create Quibbix account");
        phone.fill("Username", userName);
        phone.fill("E-mail", mail);
        phone.fill("Password", password);
        phone.tap("Create account");
    }

    ScriptedPhone phone;
};

TEST_F(SignUp, RefusesEntriesInOrderAndSendsNothing) {
    // Each row mends the fault the row before it was refused for and keeps the later ones, which
    // pins the order of the checks. The second row has a five-character password and a bad mail,
    // and the password is what gets reported.
    const std::array<const char*, 4> cases[] = {
        {"ab", "x", "", "All fields must be filled"},
        {"ab", "x", "12345", "Password must be at least 6"},
        {"ab", "x", "123456", "Username must be 2 - 8 charaters"},
        {"abc", "x", "123456", "Wrong mail format"},
    };
    for (const auto& [userName, mail, password, alert] : cases) {
        submit(userName, mail, password);
        EXPECT_THAT(phone.takeAlert(), HasSubstr(alert));
    }
    EXPECT_TRUE(phone.net.endpoints().empty());
}

TEST_F(SignUp, OnlyAPlainSuccessAsksForTheMail) {
    // The first two replies contain the success marker as well, so the marker alone must not count
    // as success. The first names both fields, and the mail alert wins.
    const std::pair<const char*, const char*> cases[] = {{"succed username mail", "Mail already exists"},
                                                         {"succed username", "Username already exists"},
                                                         {"", "An unexpected error"},
                                                         {"mail deprecated", "Old version"}};
    for (const auto& [reply, alert] : cases) {
        phone.net.answer(endpoint, reply);
        submit("abc", "a@b.se", "123456");
        phone.settle();
        EXPECT_THAT(phone.takeAlert(), HasSubstr(alert));
    }
    EXPECT_TRUE(phone.net.sent("send_mail.php").empty());
}

TEST_F(SignUp, EachReplyUsesTheMailAndTokenOfItsOwnRequest) {
    submit("first", "first@b.se", "123456");
    phone.tap("images/cross.png");
    submit("second", "second@b.se", "123456");
    phone.back();
    phone.settle();

    // Both requests are still unanswered here, so the reply has to be matched with the mail and
    // token of the first one, not with what was typed last.
    phone.net.reply(endpoint, "succed");
    phone.settle();
    const auto mailed = phone.net.last("send_mail.php");
    EXPECT_EQ(mailed.field("mail"), "first@b.se");
    EXPECT_EQ(mailed.field("secret"), phone.net.sent(endpoint).front().field("secret"));
}

TEST_F(SignUp, ASocialIdWithoutAnAccountIsAskedForAName) {
    FakeSocial& social = FakeSocial::install(phone);
    phone.tap("Login with Facebook");
    social.listener({.phase = SocialEvent::Phase::LoginCancelled});
    EXPECT_EQ(phone.takeAlert(), "Error: An unexpected facebook error occured");

    phone.net.answer("facebook_login.php", "noAccount");
    phone.tap("Login with Facebook");
    social.openSession();
    social.answer(R"({"id":"100001","name":"Ada L"})");
    phone.settle();
    EXPECT_THAT(phone.texts(), testing::Contains(HasSubstr("facebook account(Ada L)")));

    phone.tap("Create account");
    EXPECT_EQ(phone.takeAlert(), "Error: The username field must be filled");
    phone.net.answer("create_facebook_account.php", "succed username");
    phone.fill("Username", "ada");
    phone.choose("Create account");
    EXPECT_EQ(phone.takeAlert(), "Error: Username already in use");
    // The id comes from the social answer above and is kept while the player picks a name.
    EXPECT_EQ(phone.net.last("create_facebook_account.php").body, "userName=ada&facebookId=100001");
    EXPECT_TRUE(phone.state().isShowingAlert);
}

TEST(InviteScreen, ComposesInvitationsAndDropsAPendingOneOnLeaving) {
    ScriptedPhone phone;
    phone.signIn();
    phone.enter(scene::find);
    EXPECT_FALSE(phone.sees("Create facebook post"));
    phone.tap("Invite by SMS");
    phone.tap("Create invitation email");
    // The text is joined before it is encoded, so its quotes, spaces and line breaks are encoded
    // too. The SMS carries the short store links, the mail the full ones.
    const auto body = [&](const char* ios, const char* android) {
        return percentEncode("Challenge me in Quibbix.\nMy username is: 'alice'\niOs: " + phone.app().setting(ios) +
                             " \nAndroid: " + phone.app().setting(android));
    };
    EXPECT_THAT(phone.shell().opened,
                testing::ElementsAre(
                    "sms:?body=" + body("iosStoreShortLink", "androidStoreShortLink"),
                    "mailto:?subject=Play%20Quibbix%20with%20me%21&body=" + body("iosStoreLink", "androidStoreLink")));

    phone.tap("Invite");
    EXPECT_EQ(phone.takeAlert(), "Error: Wrong format of mail adress!");
    phone.fill("", "bob@b.se");
    phone.tap("Invite");
    EXPECT_EQ(phone.net.last("send_mail_invite.php").body, "user=1&mail=bob%40b.se&personalSecret=s3cret");
    // The invitation is still unanswered, and leaving the screen must close that request.
    phone.choose("Back");
    EXPECT_EQ(phone.net.open("send_mail_invite.php"), 0U);
    EXPECT_EQ(phone.scene(), scene::mainMenu);
}

}  // namespace
}  // namespace quibbix
