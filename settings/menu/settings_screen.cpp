#include "settings/menu/settings_screen.h"

#include "app/device/system_settings.h"
#include "app/services/product_links.h"
#include "app/state/languages.h"
#include "app/ui/language_picker.h"
#include "settings/account/logout.h"
#include "settings/account/operations.h"
#include "settings/dialogs/account_dialog.h"
#include "settings/dialogs/support_dialogs.h"

namespace quibbix::settings {
namespace {

Rect menuBox(const Layout& layout) {
    return {0, 0, layout.width, layout.backButton().y - layout.margin};
}

/// The server hears of the choice when the screen has gone.
LanguageChoice publicFlagChoice(UserRecord& user) {
    return {.count = languageFlags.size(),
            .chosen = langLocaleToLanguages(user.LanguageLocale).value_or(0),
            .onPick = [&user](std::size_t index) { user.LanguageLocale = languageFlags[index].locale; }};
}

}  // namespace

SettingsScreen::SettingsScreen(App& app)
    : Screen(app),
      flagAtEntry_(state.currentUserData.LanguageLocale),
      choices_{.zoom = state.doubleClickZoom, .sound = state.sound},
      menu_(view().add<MenuView>(menuBox(layout), app, choices_, [this](RowId row) { choose(row); })),
      back_(addButton(view(), layout.backButton(), tr("Back"), [this] { onBack(); })) {
    state.hasFacebook = state.currentUserData.isLinked();
    state.pureFacebook = state.currentUserData.isSocialOnly();
    refresh();
}

void SettingsScreen::onWillLeave() {
    state.doubleClickZoom = choices_.zoom;
    state.sound = choices_.sound;
    setSystemSettings(app.platform.files, "doubleClickZoom", choices_.zoom ? 1 : 0);
    setSystemSettings(app.platform.files, "sound", choices_.sound ? 1 : 0);
}

void SettingsScreen::onDestroy() {
    if (state.currentUserData.LanguageLocale != flagAtEntry_) uploadLanguageLocale(app);
}

void SettingsScreen::refresh() {
    back_.setLabel(tr("Back"));
    menu_.show(menuRows(state.pureFacebook, state.hasFacebook));
}

// A slow reply may find the screen of a later visit, or none.
Action SettingsScreen::refreshIfLoaded() const {
    return [&scenes = scenes] {
        if (auto* const screen = scenes.loaded<SettingsScreen>(scene::settings)) screen->refresh();
    };
}

void SettingsScreen::choose(RowId row) {
    const auto ask = [this](const AccountForm& form) { openDialog<AccountDialog>(app, form); };
    const auto pick = [this](LanguageChoice choice) {
        openDialog<LanguagePicker>(app, std::move(choice)).onClose([this] { refresh(); });
    };
    // clang-format off
    switch (row) {
    using enum RowId;
    case ChangeUsername:     return ask(state.pureFacebook ? changeSocialUsernameForm : changeUsernameForm);
    case ChangePassword:     return ask(changePasswordForm);
    case ChangeMail:         return ask(changeMailForm);
    case DisconnectFacebook: return disconnectFacebook(app, refreshIfLoaded());
    case ConnectFacebook:    return connectFacebook(app, refreshIfLoaded());
    case SetMailAndPassword: return ask(setMailAndPasswordForm);
    case DeleteUser:         return ask(state.pureFacebook ? deleteSocialAccountForm : deleteAccountForm);
    case Intro:              return scenes.showOverlay(scene::intro, Modality::Modal, {Effect::CrossFade, slideTime});
    case Rating:             return openRatingPopup(app);
    case Help:               return openHelp(app);
    case Language:           return pick(menuLanguageChoice(app));
    case PublicFlag:         return pick(publicFlagChoice(state.currentUserData));
    case SocialPage:         return openSocialPage(app);
    case Website:            return openWebsite(app);
    case Contact:            return openContactDialog(app);
    case LogOut:             return logOutUser(app);
    case Header:
    case Zoom:
    case Sound:              return;
    }
    // clang-format on
}

}  // namespace quibbix::settings
