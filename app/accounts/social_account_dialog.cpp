/*
 * Offers an account to a player whose social id has none yet. The constructor builds the panel
 * from the top down, each control placed from the lower edge of the one before, with Back fixed to
 * the bottom. createAccount checks the name and posts it with the social id; on success it starts
 * the social login, which now finds an account, and closes the dialog.
 */
#include "app/accounts/social_account_dialog.h"

#include "app/accounts/login.h"
#include "app/state/validators.h"
#include "app/ui/controls.h"
#include "platform/widgets/text_field.h"

namespace quibbix {

SocialAccountDialog::SocialAccountDialog(Stage& stage, App& app) : Dialog(stage, app, {.box = {0.8F, 0.8F}}) {
    constexpr float textHeight = 130;
    const Layout& layout = app.layout;
    const Rect inside = panel().localBox().inset(0, layout.margin);
    // Hangs a box by the middle of its top edge, one margin below y. With inside.y at 20 and a
    // margin of 10, the text takes 20 to 150 and the field starts at 160.
    const auto below = [&](float y, Size size) {
        return Rect::around({inside.centre().x, y + layout.margin}, size, anchor::top);
    };

    // Falls back twice: "N/A" stands both for a missing response and for a response without a
    // name.
    const std::string name = app.state.facebookResponse.value_or(SocialUser{}).name.value_or("N/A");
    panel().add<Text>(
        app.tr("No Quibbix account is connected to your facebook account(") + name +
            app.tr("). \n\nPlease enter a username below to create an Quibbix account."),
        Point{inside.centre().x, inside.y + textHeight / 2},
        TextStyle{.size = textSize_S, .wrap = layout.textFieldWidth, .align = Align::Centre, .maxHeight = textHeight});
    auto& field =
        panel().add<TextField>(below(inside.y + textHeight, {layout.textFieldWidth, textFieldHeight}), "Username");
    // The handler may hold the field by reference because both the button and the field belong to
    // the panel.
    addButton(panel(), below(field.box().bottom(), layout.largeButton()), app.tr("Create account"),
              [this, &field] { createAccount(field.text()); });
    addButton(panel(), Rect::around(inside.point(anchor::bottom), {buttonWidth_M, buttonHeight_M}, anchor::bottom),
              app.tr("Back"), [this] { close(); });
}

void SocialAccountDialog::createAccount(const std::string& userName) {
    if (userName.empty()) return app.showError("The username field must be filled");
    if (!testUsername(userName))
        return app.showError("Username must be 2 - 8 charaters long, just contain: a-z,A-Z,0-9");
    // The id is read from facebookResponse without a further check when the request is built
    // below, so this test has to come before it.
    if (!app.state.facebookResponse) return app.showError("Unexpected error");

    // The account is made, and the player is let in, even if the dialog has been closed meanwhile.
    const auto onReply = [&app = app, closeDialog = whileAlive([this] { close(); })](const Reply& reply) {
        if (reply.has("username")) return app.showError("Username already in use");
        if (!reply.has("succed")) return app.showError("Unexpected error");
        app.showAlert("Succeeded",
                      "Succeeded to create new user! In the settings menue you can set an mail and password for "
                      "increased security(recommended)!");
        // Reads the id from facebookResponse again rather than from this reply.
        logInWithSocialId(app);
        closeDialog();
    };
    app.hideKeyboard();
    app.server.post("create_facebook_account.php",
                    {{"userName", userName}, {"facebookId", app.state.facebookResponse->id}}, onReply);
}

}  // namespace quibbix
