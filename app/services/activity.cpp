/*
 * Tells the game server what the app is doing, without waiting for an answer.
 */
#include "app/services/activity.h"

#include <array>

namespace quibbix {

void setActivity(App& app, Activity activity) {
    // Indexed by `Activity`, so the order must match: `Suspended` is 1, "suspended".
    constexpr std::array names{"active", "suspended", "killed", "loggedOut"};
    app.server.tell("set_activity.php",
                    app.server.signedForm({{"activity", names[static_cast<std::size_t>(activity)]}}));
}

}  // namespace quibbix
