#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"

namespace quibbix {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Gets the pressed button's index, from 0, or nothing when the back key closed the alert.
    std::function<void(std::optional<std::size_t> button)> onClose;
};

/// Alerts stand above everything else and never hold up the app. A new one covers those that are open.
class Alerts {
public:
    explicit Alerts(Stage& stage) : stage_(stage) {}

    void show(Alert alert);
    const Alert* top() const { return open_.empty() ? nullptr : &open_.back(); }

    /// An open alert takes every key.
    bool dispatch(const KeyEvent& event);

private:
    void close(std::optional<std::size_t> button);
    void drawTop();

    Stage& stage_;
    std::vector<Alert> open_;
};

}  // namespace quibbix
