/*
 * Two journeys through the account screens, each in its own World. The first carries one account
 * from sign-up through a restart and a mail invitation to a lost password that is replaced from a
 * second phone; the second signs up through the social login and ends with a post there.
 */
#include <gmock/gmock.h>

#include "tests/journeys/world.h"

namespace quibbix {
namespace {

using testing::HasSubstr;

TEST(AccountsJourney, FromANewAccountToALostPasswordAndAnInvitation) {
    World world;
    Player alice("wrong1", world.setup());
    world.signUp(alice);
    EXPECT_EQ(alice->scene(), scene::mainMenu);

    alice.restart();
    ASSERT_EQ(alice->scene(), scene::mainMenu) << "the saved key lets her in";

    alice->choose("images/invite.png");
    alice->fill("", "bob@example.com");
    alice->choose("Invite");
    EXPECT_EQ(alice->takeAlert(), "Done: The mail invitation is sent!");
    EXPECT_THAT(world.lastMail(), HasSubstr("bob@example.com"));

    Player newPhone("wrong1", world.setup());
    newPhone.logIn(alice.mail(), "forgotten");
    EXPECT_EQ(newPhone->takeAlert(), "Error: Wrong mail/username/password");
    newPhone->choose("Lost password");
    EXPECT_EQ(newPhone->takeAlert(), "Succeeded: A new password has been sent to your mail!");
    // The link has to be followed before the mail is read, since the mail looked at next is the
    // one that carries the new password.
    world.followLink();
    const std::string mail = world.lastMail();
    constexpr std::string_view label = "New password: ";
    // The label is 14 characters long, so one found at 100 gives the 12 characters from 114 on.
    newPhone.logIn(alice.mail(), mail.substr(mail.find(label) + label.size(), 12));
    EXPECT_EQ(newPhone->scene(), scene::mainMenu);

    alice.restart();
    EXPECT_EQ(alice->scene(), scene::startscreen) << "the new phone's key has replaced hers";
}

TEST(AccountsJourney, ThroughTheSocialNetwork) {
    World world;
    Player ada("ada", world.setup());
    ada->choose("Login with Facebook");
    EXPECT_THAT(ada->takeAlert(), HasSubstr("local test"));
    ada->settle();
    ada->fill("Username", ada.name());
    ada->choose("Create account");
    EXPECT_THAT(ada->takeAlert(), HasSubstr("Succeeded to create new user!"));
    EXPECT_EQ(ada->scene(), scene::mainMenu);

    ada.restart();
    // Asked after the restart, so the flag must come back with the saved login and not just linger
    // from the sign-up.
    EXPECT_TRUE(ada->state().pureFacebook);
    ada->choose("images/invite.png");
    ada->choose("Create facebook post");
    ada->choose("Post");
    EXPECT_THAT(world.terminal(), HasSubstr(ada->app().setting("socialPage")));
}

}  // namespace
}  // namespace quibbix
