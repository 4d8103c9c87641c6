/*
 * Offers the ways into the game: two kinds of login, a new account, offline practice and a choice
 * of language. `build` draws everything from scratch, and runs both before the screen shows and
 * when the language picker is closed with its button. Both logins set `facebookMode` first, since
 * the social bridge reads it to decide what an event means.
 */
#include "app/start/start_screen.h"

#include "app/ui/controls.h"
#include "app/ui/language_picker.h"
#include "app/ui/practice_dialog.h"

namespace quibbix {
namespace {

ButtonStyle socialButtonStyle() {
    return {.image = "images/facebook.png",
            .pressedImage = "images/facebookOver.png",
            .slice = {40, 12, 12, 12},
            .font = {14, Weight::Bold},
            .pressedLabelColour = colour::white,
            .align = Align::Right};
}

}  // namespace

void StartScreen::build() {
    app.setBackground("images/startscreen.png");
    // Without this, each further build would put a second set of buttons on top of the first.
    view().clear();

    const auto place = [this](float index) {
        // Rows start at two thirds of the height. With a height of 600 and a step of 50, places 0,
        // 1 and 2 lie at 400, 450 and 500.
        const float y = layout.height * 2 / 3 + index * (buttonHeight_M + layout.margin);
        return Rect::around({layout.centre.x, y}, layout.largeButton());
    };
    addButton(view(), place(0), tr("Login with Quibbix account"), [this] {
        state.facebookMode = FacebookMode::Login;
        app.go(scene::loginUser, Effect::SlideLeft);
    });
    addButton(view(), place(1), tr("Create Quibbix account"),
              [this] { app.go(scene::createAccount, Effect::SlideLeft); });
    view().add<Button>(place(2), socialButtonStyle(), tr("Login with Facebook"), [this] {
        state.facebookMode = FacebookMode::Login;
        app.facebookFunction.login();
    });
    addButton(view(), layout.centredAbove(layout.height - layout.margin, layout.largeButton()), tr("Try offline"),
              [this] { openDialog<PracticeDialog>(app).closeAlsoOn(Key::Minus); });
    addImageButton(view(), layout.corner(anchor::bottomRight, layout.width / 10), "images/languageButton.png",
                   [this] { chooseLanguage(); });
}

void StartScreen::chooseLanguage() {
    LanguageChoice choice = menuLanguageChoice(app);
    // The capture copies the original handler before the assignment replaces it. That handler must
    // run first, because the word list is then chosen from `currentLang`.
    choice.onPick = [this, setLanguage = choice.onPick](std::size_t index) {
        setLanguage(index);
        state.currentWordList = langToWordList(state.currentLang);
    };
    choice.closesOnTouchOutside = false;
    // Labels are translated when they are made, so a new language shows only after a rebuild.
    choice.onCloseButton = [this] { build(); };
    openDialog<LanguagePicker>(app, std::move(choice)).closeAlsoOn(Key::Minus);
}

}  // namespace quibbix
