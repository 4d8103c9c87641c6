/*
 * Checks how the app starts, how it reads and writes its settings file, and how the start screen's
 * language and practice dialogs behave. The settings tests write a file into a home folder before
 * a phone is built on it, because the settings are taken in at construction. The dialog tests work
 * on a running phone and compare its visible texts, its state and the stored file.
 */
#include <gmock/gmock.h>

#include "tests/support/round_play.h"

namespace quibbix {
namespace {

constexpr const char* settingsFile = "documents/systemSettings.txt";

TEST(StartUp, StoresTheDefaultsInTheDevicesLanguage) {
    const ScriptedPhone phone({.language = "sv"});
    EXPECT_EQ(phone.scene(), scene::startscreen);
    EXPECT_TRUE(phone.sees("Skapa Quibbix-konto"));
    EXPECT_EQ(phone.home.read(settingsFile), R"({"doubleClickZoom":"0","language":"2","sound":"1"})");
    EXPECT_TRUE(phone.net.endpoints().empty());
    EXPECT_FALSE(phone.state().isActive);
}

TEST(StartUp, TakesWhatItCanFromTheSettingsFile) {
    using enum MenuLanguage;
    // Numbers and numeric strings are both accepted. A value that does not fit affects its own
    // setting only: in the second row zoom 2 gives false and a JSON false leaves the sound on,
    // while language "2" still counts. Text that is cut off, or is no JSON object, gives the
    // defaults throughout, even where a language could be made out.
    const struct {
        const char* file;
        MenuLanguage language;
        bool zoom;
        bool sound;
    } cases[] = {
        {R"({"language":2,"doubleClickZoom":"1","sound":0})", Swedish, true, false},
        {R"({"language":"2","doubleClickZoom":2,"sound":false})", Swedish, false, true},
        {R"({"language":7,"sound":"loud"})", English, false, false},
        {R"({"language":2,"sou)", English, false, true},
        {"[2]", English, false, true},
    };
    for (const auto& [file, language, zoom, sound] : cases) {
        const Home home;
        home.write(settingsFile, file);
        const Phone phone(home);
        const State& state = phone.state();
        EXPECT_EQ(std::tie(state.currentLang, state.doubleClickZoom, state.sound), std::tie(language, zoom, sound))
            << file;
    }
}

TEST(StartUp, NeedsNoWritableDisk) {
    struct : Disk {
        bool write(const std::filesystem::path&, std::string_view) override { return false; }
    } fullDisk;
    const Home home({.language = "sv"});
    const Phone phone(home, {.disk = &fullDisk});
    EXPECT_TRUE(phone.sees("Skapa Quibbix-konto"));
    EXPECT_TRUE(phone.state().sound);
}

TEST(StartScreen, TheLanguageChooserActsAtOnceButOnlyCloseRelabels) {
    ScriptedPhone phone;
    phone.tap("images/languageButton.png");
    phone.tap("Swedish");
    phone.tap(Point{5, 5});
    EXPECT_TRUE(phone.state().isShowingAlert);
    // The choice is stored as a number while the untouched settings stay strings, which is why
    // loading has to accept both forms.
    EXPECT_EQ(phone.home.read(settingsFile), R"({"doubleClickZoom":"0","language":2,"sound":"1"})");
    EXPECT_EQ(phone.state().currentWordList, WordList::SaolNonStrict);
    // Back closes the dialog without relabelling the screen, so the English text is still there
    // although Swedish is already stored.
    phone.back();
    EXPECT_FALSE(phone.state().isShowingAlert);
    EXPECT_TRUE(phone.sees("Try offline"));

    phone.tap("images/languageButton.png");
    phone.tap("Stäng");
    EXPECT_TRUE(phone.sees("Skapa Quibbix-konto"));

    EXPECT_FALSE(phone.platform().exitRequested());
    // With no dialog left to close, the same key now asks to leave the app.
    phone.back();
    EXPECT_TRUE(phone.platform().exitRequested());
}

TEST(PracticeDialog, StartsTheRoundThatWasSetUp) {
    const struct {
        bool special;
        bool triple;
        int seconds;
    } cases[] = {{true, false, 90}, {true, true, 270}, {false, false, 45}, {false, true, 135}};
    for (const auto& [special, triple, seconds] : cases) {
        ScriptedPhone phone;
        // Only the word list outlives a closed dialog.
        phone.tap("Try offline");
        // These choices are made and then abandoned. If the tripled time survived, the cases
        // without it would show three times their seconds.
        phone.tap("3x time");
        phone.tap("Norwegian");
        phone.press(Key::Minus);
        phone.tap("Try offline");
        EXPECT_FALSE(phone.sees("English (TWL)"));

        if (!special) phone.tap(phone.item("Special mode").box.centre() + Point{0, 28});
        if (triple) phone.tap("3x time");
        phone.choose("PLAY");
        startRound(phone);
        // The clock has already begun its first second, so a 90 second round shows 89. Tripling
        // turns 90 into 270 and 45 into 135.
        EXPECT_TRUE(phone.sees(std::to_string(seconds - 1))) << "in the first of " << seconds << " seconds";
        EXPECT_EQ(phone.state().specialLevel, special ? std::optional(0) : std::nullopt);
        EXPECT_EQ(phone.state().currentWordList, WordList::NsfOrdlisten);
    }
}

}  // namespace
}  // namespace quibbix
