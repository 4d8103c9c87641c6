/*
 * Takes the host's events one by one, passes each to the stage, the scenes, the alerts or the
 * listeners, and then settles. Replies and timers settle after each handler as well, so the next
 * one starts with the scene changes of the last carried out. The foreground flag decides whether
 * `advance` does anything.
 */
#include "platform/platform.h"

#include "platform/plugins/stand_ins.h"

namespace quibbix {

// Members are built in the order of their declaration: `random` and `timers` need the clock, and
// the plug-ins receive a platform whose stage, scenes and alerts already exist.
Platform::Platform(const Host& host)
    : deployment(host.deployment),
      device(deployment.device()),
      clock(host.clock),
      http(host.http),
      audio(host.audio),
      shell(host.shell),
      files(deployment, host.disk),
      random(clock.epochSeconds()),
      timers(clock),
      stage(contentSizeOf(device), host.graphics, timers, shell),
      scenes(stage),
      alerts(stage),
      push(makePushStandIn(*this)),
      social(makeSocialStandIn(*this)),
      ads(makeAdsStandIn()) {}

void Platform::listenForPushes(PushListener& listener) {
    pushListener_ = &listener;
    push->start(listener);
}

void Platform::touch(TouchPhase phase, int finger, Point point) {
    stage.touches().dispatch(phase, finger, point, clock.now());
    settle();
}

void Platform::wheel(const Wheel& wheel) {
    stage.touches().dispatch(wheel);
    settle();
}

void Platform::key(const KeyEvent& event) {
    // Stops at the first taker. A back key that nobody takes requests the exit on its release, not
    // on its press.
    const bool taken = alerts.dispatch(event) || stage.keyboard().dispatch(event) || scenes.dispatch(event);
    if (!taken && event.isBackRelease()) requestExit();
    settle();
}

bool Platform::type(std::string_view text) {
    TextInput* const input = stage.keyboard().focused();
    // A field that keeps the focus behind an alert gets no text.
    if (!input || alerts.top()) return false;
    input->type(text);
    settle();
    return true;
}

void Platform::system(SystemEvent event) {
    // Set before the listeners run, so that one asking `inForeground` gets the new state.
    inForeground_ = event == SystemEvent::Launch || event == SystemEvent::Resume;
    systemListeners_.notify(event);
    if (!inForeground_) stage.touches().cancelAll();
    settle();
}

void Platform::notify(const PushPayload& payload) {
    if (pushListener_) pushListener_->onNotification(payload, inForeground_);
    settle();
}

void Platform::deliverReplies() {
    while (http.deliverNext()) {
        settle();
    }
}

void Platform::advance() {
    // A suspended app stands still; what fell due meanwhile runs when it is back.
    if (!inForeground_) return;
    while (timers.runNextDue()) {
        settle();
    }
    timers.runFrame();
    settle();
}

void Platform::settle() {
    stage.keyboard().dismissIfHidden();
    scenes.settle();
    // Destruction comes last, after the focus and the scenes have been dealt with.
    stage.destroyDiscarded();
}

}  // namespace quibbix
