/*
 * Opens the product's outside pages, with the addresses taken from the settings.
 */
#include "app/services/product_links.h"

#include "platform/system/openers.h"

namespace quibbix {

void openSocialPage(App& app) {
    Shell& shell = app.platform.shell;
    // The web page is tried only when `openUrl` reports that the app's own link did not open.
    if (!openUrl(shell, "fb://page/" + app.setting("socialPageId"))) openUrl(shell, app.setting("socialPage"));
}

void openWebsite(App& app) {
    openUrl(app.platform.shell, app.setting("website"));
}

void openRatingPopup(App& app) {
    openUrl(app.platform.shell, app.setting(app.platform.device.isAndroid() ? "androidStoreLink" : "iosStoreLink"));
}

}  // namespace quibbix
