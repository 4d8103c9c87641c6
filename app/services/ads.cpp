/*
 * Sets up the platform's ad provider and shows an interstitial, unless on a simulator or with ads
 * switched off in the state.
 */
#include "app/services/ads.h"

namespace quibbix {

void showAds(App& app) {
    const Device& device = app.platform.device;
    if (device.isSimulator() || !app.state.showAds) return;

    AdsPlugin& ads = *app.platform.ads;
    const std::string_view provider = device.isAndroid() ? "admob" : "iads";
    ads.init(provider, app.setting(device.isAndroid() ? "androidAdId" : "iosAdId"));
    ads.setCurrentProvider(provider);
    if (device.isAndroid()) {
        ads.showInterstitial(std::nullopt);
    } else if (device.model == "iPad") {
        ads.showInterstitial(Point{0, 0});
    }
}

}  // namespace quibbix
