#include "settings/dialogs/support_dialogs.h"

#include "app/ui/controls.h"
#include "platform/system/openers.h"
#include "platform/widgets/web_popup.h"
#include "settings/dialogs/dialog_box.h"

namespace quibbix::settings {

void openHelp(App& app) {
    const Rect box = Rect::around(app.layout.centre, app.layout.screen.size() * 0.8F);
    const auto* const page = app.state.currentLang == MenuLanguage::Swedish ? "helpSwe.html" : "helpEng.html";
    Node& sheet = openDialog(app, DialogOptions{}).add(box);
    sheet.add<WebPopup>(sheet.localBox(), app.platform.files, page);
    addRim(sheet, colour::cream);
}

void openContactDialog(App& app) {
    auto& dialog = openDialog<DialogBox>(app, TextKey("Contact"));
    dialog.stackText("Feel free to contact us if any questions, remarks or bug reports!", textSize_M);
    dialog.stackButton(
        "Send mail", [&app] { composeMail(app.platform.shell, app.setting("supportMail"), "Quibbix User Mail", ""); });
    dialog.stackText("This will open your mail program", textSize_S);
}

}  // namespace quibbix::settings
