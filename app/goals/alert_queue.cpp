/*
 * Shows queued goal alerts one at a time. `popAlerts` takes the front entry and closes the gate
 * `canPopAlert`; `alertListener` opens it again a second after the answer and pops the next entry,
 * so one call works through the queue.
 */
#include "app/goals/alert_queue.h"

namespace quibbix {
namespace {

constexpr std::size_t okButton = 0;

void alertListener(App& app, std::size_t button, const std::optional<SharedPost>& share) {
    // After a post it is the bridge that lets the queue go on.
    if (button != okButton && share) return app.facebookFunction.fbGoalPost(*share);
    app.platform.timers.after(1000ms, [&app] {
        app.state.canPopAlert = true;
        popAlerts(app);
    });
}

}  // namespace

void popAlerts(App& app) {
    State& state = app.state;
    if (!state.canPopAlert || state.alertQueue.empty()) return;
    // Closed before the alert is shown, so that a call from a timer still pending finds the gate
    // shut and leaves the queue alone.
    state.canPopAlert = false;
    QueuedAlert next = std::move(state.alertQueue.front());
    state.alertQueue.pop_front();
    app.playSound("sounds/goal.mp3");

    // OK must stay at index 0, which `okButton` stands for; Share, when offered, is 1.
    std::vector buttons{app.tr("Ok")};
    if (next.share && state.hasSocialSession()) buttons.push_back(app.tr("Share"));
    app.platform.alerts.show({std::move(next.title), std::move(next.message), std::move(buttons),
                              [&app, share = std::move(next.share)](std::optional<std::size_t> button) {
                                  if (button) alertListener(app, *button, share);
                              }});
}

void popAlertsSoon(App& app) {
    app.platform.timers.after(3000ms, [&app] { popAlerts(app); });
}

}  // namespace quibbix
