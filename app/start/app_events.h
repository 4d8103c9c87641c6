#pragma once

#include "app/app.h"

namespace quibbix {

/// What the game does when the system launches, suspends, resumes or ends it, and when a push comes.
class AppEvents final : private PushListener {
public:
    explicit AppEvents(App& app);

private:
    void onSystemEvent(SystemEvent event);
    void resume();
    void onRegistered(const std::string& token) override;
    void onNotification(const PushPayload& payload, bool inForeground) override;

    App& app_;
    Subscription systemEvents_;
};

}  // namespace quibbix
