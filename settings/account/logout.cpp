#include "settings/account/logout.h"

#include "app/device/session.h"
#include "app/services/activity.h"

namespace quibbix::settings {
namespace {

// Rounds that wait to be sent stay in their queues: they carry their own credentials.
void forgetAccount(State& state) {
    state.currentUser.clear();
    state.personalSecret.clear();
    state.friendList.reset();
    state.friendIdList.clear();
    state.facebookFriends.clear();
    state.alertQueue.clear();
    state.totData.reset();
}

}  // namespace

void logOutUser(App& app) {
    app.server.tell("clear_device_id.php", app.server.signedForm({{"deviceId", app.state.deviceId}}));
    setActivity(app, Activity::LoggedOut);
    forgetAccount(app.state);
    app.facebookFunction.logout();
    session::save(app.platform.files, std::nullopt);
    app.scenes.hideOverlay(Effect::Fade, slideTime);
    app.go(scene::startscreen, Effect::Fade);
}

}  // namespace quibbix::settings
