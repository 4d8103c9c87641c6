/*
 * Checks what the settings menu offers and what happens on the way in and out of it, with presses,
 * drags and the back key on a scripted phone. Rows open a dialog, a picker, the intro or another
 * program. A new menu language shows at once, but the switches and the public flag are held back:
 * they reach the state, the settings file or the server when the player leaves. Tests of these
 * therefore look both before and after leaving.
 */
#include <gmock/gmock.h>

#include "tests/settings/settings_phone.h"

namespace quibbix::settings {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Point darkLayer{5, 5};

// Gives the rows strictly between the two headings. Both must be on show and in this order, as the
// result of the first search is stepped past without a check. The list is kept in a local so that
// both iterators belong to it.
Texts accountRows(const Phone& phone) {
    const Texts texts = phone.texts();
    return {std::ranges::find(texts, "User") + 1, std::ranges::find(texts, "Game options")};
}

/// The icon on the same line as that label.
Point infoIconOf(const Phone& phone, std::string_view label) {
    // The icon has the same name on several rows, so its own y would not tell which row was meant.
    // Its x serves for the others as long as the icons stand in one column.
    return {phone.item("images/questionmark.png").box.centre().x, phone.item(label).box.centre().y};
}

TEST(SettingsMenu, OffersWhatTheKindOfAccountCanDo) {
    EXPECT_THAT(
        accountRows(SettingsPhone(Account::Password)),
        ElementsAre("Change username", "Change password", "Change email", "Connect to facebook", "Delete user"));
    EXPECT_THAT(
        accountRows(SettingsPhone(Account::Linked)),
        ElementsAre("Change username", "Change password", "Change email", "Disconnect from facebook", "Delete user"));
    EXPECT_THAT(accountRows(SettingsPhone(Account::SocialOnly)),
                ElementsAre("Change username", "Set mail & password", "Delete user"));
}

TEST(SettingsMenu, NeitherAnInfoIconNorASlippedFingerSetsOffARow) {
    SettingsPhone phone(Account::Linked);
    phone.tap(infoIconOf(phone, "Disconnect from facebook"));
    EXPECT_THAT(phone.takeAlert(), StartsWith("Info: Removes the connection"));

    const Point row = phone.item("Disconnect from facebook").box.centre();
    // Sliding 6 units cancels a press and 4 does not, so the limit lies between them.
    phone.drag(row, row + Point{6, 0});
    EXPECT_EQ(phone.net.open("disconnect_account_to_facebook.php"), 0U);
    phone.drag(row, row + Point{4, 0});
    EXPECT_EQ(phone.net.open("disconnect_account_to_facebook.php"), 1U);
}

TEST(SettingsMenu, SpeaksTheNewLanguageHoweverThePickerIsClosed) {
    const std::function<void(Phone&)> waysToClose[] = {
        [](Phone& phone) { phone.tap("Close"); },
        [](Phone& phone) { phone.tap(darkLayer); },
        [](Phone& phone) { phone.back(); },
    };
    for (const auto& close : waysToClose) {
        SettingsPhone phone;
        // Kept to show that the menu language leaves the word list alone.
        const WordList wordList = phone.state().currentWordList;
        chooseRow(phone, "Menu language");
        EXPECT_FALSE(phone.sees("Norwegian"));
        phone.tap("Swedish");
        close(phone);
        phone.settle();

        EXPECT_TRUE(phone.sees("Bakåt"));
        // Brings the account rows back on show, because the tap goes by the label's position.
        scrollMenu(phone, 250);
        phone.tap(infoIconOf(phone, "Ta bort konto"));
        EXPECT_THAT(phone.takeAlert(), HasSubstr("Det går inte att ångra"));
        EXPECT_EQ(phone.state().currentWordList, wordList);
    }
}

TEST(SettingsMenu, SwitchesSurviveARedrawAndTakeEffectOnLeaving) {
    SettingsPhone phone;
    for (const ScreenItem& toggle : switches(phone)) {
        phone.tap(toggle.box.centre());
    }
    // Opening and closing a picker redraws the menu. The switches must keep their new look while
    // the state still has the old values.
    chooseRow(phone, "Menu language");
    phone.choose("Close");
    EXPECT_TRUE(switches(phone).at(0).on);
    EXPECT_FALSE(switches(phone).at(1).on);
    EXPECT_FALSE(phone.state().doubleClickZoom);
    EXPECT_TRUE(phone.state().sound);

    chooseRow(phone, "Log out");
    EXPECT_TRUE(phone.state().doubleClickZoom);
    EXPECT_FALSE(phone.state().sound);
    EXPECT_THAT(phone.home.read("documents/systemSettings.txt"),
                testing::AllOf(HasSubstr(R"("doubleClickZoom":1)"), HasSubstr(R"("sound":0)")));
}

TEST(SettingsMenu, SendsThePublicFlagOnlyIfItEndsUpChangedForSomebodySignedIn) {
    const struct {
        Texts picks;
        std::string wayOut;
        Texts sent;
    } cases[] = {
        {{"Swedish", "Norwegian"}, "Back", {"userId=1&personalSecret=s3cret&localeLang=no"}},
        {{"Swedish", "English"}, "Back", {}},
        {{"Swedish"}, "Log out", {}},
    };
    for (const auto& [picks, wayOut, expected] : cases) {
        SettingsPhone phone;
        chooseRow(phone, "Public location flag");
        for (const std::string& name : picks) {
            phone.tap(name);
        }
        phone.choose("Close");
        // Closing the picker sends nothing yet. One request follows on leaving if the last pick
        // differs from the flag at the start: Swedish then English ends where it began, and after
        // a logout nobody is left to send for.
        EXPECT_EQ(phone.net.open("set_locale_language.php"), 0U);
        chooseRow(phone, wayOut);

        Texts sent;
        for (const auto& request : phone.net.sent("set_locale_language.php")) {
            sent.push_back(request.body);
        }
        EXPECT_EQ(sent, expected) << picks.back();
    }
}

TEST(SettingsMenu, TheBackKeyClosesWhatIsOpenBeforeItLeaves) {
    SettingsPhone phone;
    for (const auto* row : {"Change password", "Intro", "Help", "Public location flag", "Contact"}) {
        chooseRow(phone, row);
        // The intro is an overlay and not a dialog, so either counts as open.
        EXPECT_TRUE(phone.dialogIsOpen() || phone.overlay() == scene::intro) << row;
        phone.back();
        phone.settle();
        EXPECT_FALSE(phone.dialogIsOpen() || phone.state().isShowingIntro) << row;
        EXPECT_EQ(phone.scene(), scene::settings) << row;
    }
    phone.back();
    EXPECT_EQ(phone.scene(), scene::mainMenu);
}

TEST(SettingsMenu, TheHelpPageIsInTheMenuLanguageAndScrolls) {
    SettingsPhone phone;
    chooseRow(phone, "Help");
    EXPECT_TRUE(phone.sees("tilesEng/a_green.png"));
    scrollMenu(phone, -240);
    scrollMenu(phone, -240);
    EXPECT_FALSE(phone.sees("tilesEng/a_white.png"));
    // Dragging must not be taken for the tap that closes the page.
    EXPECT_TRUE(phone.dialogIsOpen());
    phone.tap(darkLayer);

    phone.state().currentLang = MenuLanguage::Swedish;
    chooseRow(phone, "Help");
    EXPECT_TRUE(phone.sees("tilesSwe/a_green.png"));
}

TEST(SettingsMenu, RatingLinksAndContactReachOtherPrograms) {
    SettingsPhone phone;
    for (const auto* row : {"Give rating", "Quibbix on Facebook", "Quibbix - Webiste", "Contact"}) {
        chooseRow(phone, row);
    }
    phone.choose("Send mail");
    EXPECT_TRUE(phone.dialogIsOpen());
    const App& app = phone.app();
    // Contact opens the mail program from a button in its dialog, so its link comes last. The
    // subject is percent-encoded, as a mailto link needs.
    EXPECT_THAT(phone.shell().opened,
                ElementsAre(app.setting("androidStoreLink"), app.setting("socialPage"), app.setting("website"),
                            "mailto:" + app.setting("supportMail") + "?subject=Quibbix%20User%20Mail&body="));
}

}  // namespace
}  // namespace quibbix::settings
