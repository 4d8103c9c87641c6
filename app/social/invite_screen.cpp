/*
 * Lays out a mail field and a column of buttons, each of which sends an invitation in its own way.
 * The mail route goes through the game server and reports the result in an alert. The SMS and
 * email routes hand a ready text to the device's own composer. The wall post goes through the
 * social bridge, which reads the mode set just before the call.
 */
#include "app/social/invite_screen.h"

#include "app/state/validators.h"
#include "app/ui/controls.h"
#include "platform/system/openers.h"

namespace quibbix {

InviteScreen::InviteScreen(App& app) : Screen(app), page_(view().add(layout.screen)) {
    view().onTap([this] { putKeyboardAway(); });
    const Rect title = page_
                           .add<Text>(tr("Invite friend by mail"), Point{layout.centre.x, layout.height / 10},
                                      TextStyle{.size = textSize_M, .weight = Weight::SemiBold, .anchor = anchor::top})
                           .box();
    mail_ = &page_.add<TextField>(
        layout.centredBelow(title.bottom() + layout.margin, {layout.buttonWidth_L, textFieldHeight}));
    // While the field is edited, the page moves up by the title's top, so the title touches the
    // upper edge: a title at y = 60 gives a page at y = -60. `title` is captured by value because
    // the handler outlives the constructor.
    mail_->onEvent([this, title](FieldEvent event) { slideTo(event == FieldEvent::Ended ? 0 : -title.y); });
    // Needs `mail_`, as the first button is placed below its box.
    addButtons();
}

void InviteScreen::addButtons() {
    float y = mail_->box().bottom() + layout.margin;
    // Captures `y` by reference: each call places its button at `y` and then moves `y` below it,
    // so the order of calls is the order on screen.
    const auto add = [&](TextKey label, Action action) {
        const Rect box = layout.centredBelow(y, layout.largeButton());
        addButton(page_, box, tr(label), std::move(action));
        y = box.bottom() + 10 * layout.margin;
    };
    add("Invite", [this] { inviteByMail(); });
    add("Invite by SMS",
        [this] { composeSms(app.platform.shell, invitation("iosStoreShortLink", "androidStoreShortLink")); });
    add("Create invitation email", [this] {
        composeMail(app.platform.shell, {}, tr("Play Quibbix with me!"),
                    invitation("iosStoreLink", "androidStoreLink"));
    });
    // Checked once, when the screen is built; a session that starts later does not add the button.
    if (state.hasSocialSession()) {
        add("Create facebook post", [this] {
            state.facebookMode = FacebookMode::ShareOnWall;
            app.facebookFunction.shareOnWall();
        });
    }
    addButton(page_, layout.backButton(), tr("Back"), [this] { onBack(); });
}

std::string InviteScreen::invitation(std::string_view iosLink, std::string_view androidLink) const {
    return tr("Challenge me in Quibbix.\nMy username is: '") + state.currentUserData.UserName +
           "'\niOs: " + app.setting(iosLink) + " \nAndroid: " + app.setting(androidLink);
}

void InviteScreen::inviteByMail() {
    // The check passes if an address stands anywhere in the text, but the whole text is sent.
    if (!testMail(mail_->text())) return app.showAlertText("Error", "Wrong format of mail adress!");
    putKeyboardAway();
    server.post("send_mail_invite.php",
                {{"user", state.currentUser}, {"mail", mail_->text()}, {"personalSecret", state.personalSecret}},
                whileAlive([this](const Reply& reply) {
                    // Success is the presence of this key, spelled as here. On failure the field
                    // keeps its text, so the player can try again.
                    if (!reply.has("succed")) return app.showError("Unexpected error");
                    app.showAlert("Done", "The mail invitation is sent!");
                    mail_->setText({});
                }),
                {.waiting = Waiting::CornerSpinner, .tracked = true, .timeout = 30s});
}

void InviteScreen::slideTo(float y) {
    page_.transition({.time = 200ms, .position = Point{0, y}});
}

void InviteScreen::putKeyboardAway() {
    app.hideKeyboard();
    slideTo(0);
}

void InviteScreen::onBack() {
    // Requests still under way are dropped before the main menu comes up.
    server.killAllNetworkRequests();
    app.go(scene::mainMenu, Effect::SlideRight);
}

}  // namespace quibbix
