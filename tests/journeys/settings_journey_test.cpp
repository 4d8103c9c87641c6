/*
 * Journeys through the settings screen for accounts with a password and accounts made through the
 * social login. Each test signs up the players it needs, opens the settings and goes through
 * account dialogs with change(), which gives the alert as the verdict. Logins and restarts in
 * between show that a change has reached the account and not just the screen. Changes of mail and
 * a deletion are followed by the link from the mail before the next login is judged.
 */
#include <gmock/gmock.h>

#include "tests/journeys/world.h"
#include "tests/settings/settings_steps.h"

namespace quibbix::settings {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class SettingsJourney : public testing::Test {
protected:
    static void openSettings(Player& player) {
        player->choose("images/settings.png");
        // A failed ASSERT leaves only this helper and not the test that called it, and it needs a
        // function that returns nothing.
        ASSERT_EQ(player->scene(), scene::settings);
    }

    static void goBack(Player& player) {
        player->back();
        player->settle();
    }

    /// Goes through an account dialog, and gives its alert.
    static std::string change(Player& player, std::string_view row, const Texts& typed, std::string_view button) {
        chooseRow(*player, row);
        submit(*player, typed, button);
        std::string verdict = player->takeAlert();
        // A refused change leaves its dialog open, which would cover the rows for the next step,
        // so it is closed here.
        if (player->sees("Cancel")) player->choose("Cancel");
        return verdict;
    }

    static void logInAsAlva(Player& player) {
        player->choose("Login with Facebook");
        player->choose("Alva Testberg");
    }

    static void signUpAsAlva(Player& player) {
        logInAsAlva(player);
        // The social login has no account yet, so it leads to a form that asks only for a user
        // name.
        submit(*player, {player.name()}, "Create account");
        ASSERT_THAT(player->takeAlert(), StartsWith("Succeeded"));
    }

    World world;
    // Not signed up here, since some tests give her a password account and others a social one.
    Player alice{"alice", world.setup()};
    const std::string password{Player::password};
};

TEST_F(SettingsJourney, APasswordAccountChangesNamePasswordAndMail) {
    Player bob("bob", world.setup());
    world.signUp(bob);
    world.signUp(alice);
    openSettings(alice);
    // A refused name comes first, then a free one through the same dialog, so the refusal must
    // leave nothing behind that blocks the second try.
    EXPECT_EQ(change(alice, "Change username", {"bob", password}, "Change"), "Error: Username already in use");
    EXPECT_THAT(change(alice, "Change username", {"alicia", password}, "Change"), StartsWith("Done"));
    alice.restart();
    // Read after a restart, so the new name comes with the login and not from the dialog.
    ASSERT_EQ(alice->state().currentUserData.UserName, "alicia");

    openSettings(alice);
    EXPECT_EQ(change(alice, "Change password", {"guess", "sesame2", "sesame2"}, "Change"),
              "Error: Password was not correct");
    EXPECT_THAT(change(alice, "Change password", {password, "sesame2", "sesame2"}, "Change"), StartsWith("Done"));
    // The dialogs ask for the password now in force: from here on that is the one set just before,
    // not the one from the sign-up.
    EXPECT_EQ(change(alice, "Change email", {bob.mail(), "sesame2"}, "Change"), "Error: Mail already exists");
    EXPECT_THAT(change(alice, "Change email", {"new@example.com", "sesame2"}, "Change"), StartsWith("Done"));
    chooseRow(*alice, "Log out");
    // Without the restart only the screen would have changed; this shows that no saved key lets
    // her back in.
    alice.restart();
    ASSERT_EQ(alice->scene(), scene::startscreen);

    alice.logIn("new@example.com", "sesame2");
    // The new mail does not work for a login until its link has been followed, and the same login
    // succeeds right after.
    EXPECT_THAT(alice->takeAlert(), StartsWith("Error"));
    world.followLink();
    alice.logIn("new@example.com", "sesame2");
    EXPECT_EQ(alice->scene(), scene::mainMenu);
}

TEST_F(SettingsJourney, APasswordAccountIsLinkedUnlinkedAndDeleted) {
    world.signUp(alice);
    openSettings(alice);
    chooseRow(*alice, "Connect to facebook");
    alice->choose("Alva Testberg");
    EXPECT_THAT(alice->takeAlert(), HasSubstr("'Alva Testberg' is now connected"));
    EXPECT_TRUE(alice->sees("Disconnect from facebook"));
    chooseRow(*alice, "Log out");
    logInAsAlva(alice);
    // The social login now opens the account that was made with a password, with no form for a new
    // user in between.
    ASSERT_EQ(alice->scene(), scene::mainMenu);

    openSettings(alice);
    chooseRow(*alice, "Disconnect from facebook");
    EXPECT_THAT(alice->takeAlert(), StartsWith("Done"));
    alice.restart();
    openSettings(alice);
    // The offer to connect is back after a restart, so the link is gone from the account too.
    EXPECT_TRUE(alice->sees("Connect to facebook"));

    EXPECT_EQ(change(alice, "Delete user", {"guess"}, "Delete"), "Error: Wrong password!");
    EXPECT_THAT(change(alice, "Delete user", {password}, "Delete"), StartsWith("Done"));
    ASSERT_EQ(alice->scene(), scene::startscreen);
    world.followLink();
    alice.logIn("alice");
    // The name and password that worked before now fail like those of an unknown user.
    EXPECT_EQ(alice->takeAlert(), "Error: Wrong mail/username/password");
}

TEST_F(SettingsJourney, ASocialAccountChangesItsNameAndGetsMailAndPassword) {
    signUpAsAlva(alice);
    openSettings(alice);
    // This account has no password yet, so the dialog takes the new name alone.
    EXPECT_THAT(change(alice, "Change username", {"alva"}, "Change"), StartsWith("Done"));
    EXPECT_THAT(change(alice, "Set mail & password", {alice.mail(), password, password}, "Set"), StartsWith("Done"));
    world.followLink();
    chooseRow(*alice, "Log out");

    // The name set above is used with the password set above, so both changes are tried in one
    // login.
    alice.logIn("alva");
    // A linked account is asked for its social login too.
    alice->choose("Alva Testberg");
    openSettings(alice);
    EXPECT_TRUE(alice->sees("Change password"));
    EXPECT_TRUE(alice->sees("Disconnect from facebook"));
}

TEST_F(SettingsJourney, ASocialAccountHoldsItsLinkUntilItIsDeleted) {
    signUpAsAlva(alice);
    Player bob("bob", world.setup());
    world.signUp(bob);
    openSettings(bob);
    chooseRow(*bob, "Connect to facebook");
    bob->choose("Alva Testberg");
    // The link belongs to Alice's account, and Bob cannot take it over while hers exists.
    EXPECT_THAT(bob->takeAlert(), StartsWith("Error: Another Quibbix account"));

    openSettings(alice);
    // There is no password to type, so the dialog is confirmed with no field filled in.
    EXPECT_THAT(change(alice, "Delete user", {}, "Delete"), StartsWith("Done"));
    EXPECT_EQ(alice->scene(), scene::startscreen);
    chooseRow(*bob, "Connect to facebook");
    // The same row now succeeds, with no social user to pick this time, because the deletion has
    // freed the link.
    EXPECT_THAT(bob->takeAlert(), StartsWith("Done"));
}

TEST_F(SettingsJourney, TheOptionsOutliveARestart) {
    world.signUp(alice);
    openSettings(alice);
    // The list of switches is taken once before the first tap, so each is flipped exactly once.
    for (const ScreenItem& toggle : switches(*alice)) {
        alice->tap(toggle.box.centre());
    }
    chooseRow(*alice, "Public location flag");
    alice->choose("Norwegian");
    goBack(alice);
    chooseRow(*alice, "Menu language");
    alice->choose("Swedish");
    goBack(alice);
    // The menu language applies at once, so the way back already has its Swedish label.
    alice->choose("Bakåt");
    EXPECT_TRUE(alice->sees("Starta ny match"));

    alice.restart();
    // The flag and the menu language are separate: Norwegian was picked for the one and Swedish
    // for the other.
    EXPECT_EQ(alice->state().currentUserData.LanguageLocale, "no");
    openSettings(alice);
    EXPECT_TRUE(alice->sees("Spelinställningar"));
    // After one flip each the first is on and the second off, so they began the other way round.
    EXPECT_TRUE(switches(*alice).at(0).on);
    EXPECT_FALSE(switches(*alice).at(1).on);
}

}  // namespace
}  // namespace quibbix::settings
