#pragma once

#include <optional>
#include <string>

#include "platform/display/text.h"
#include "platform/widgets/spinner.h"

namespace quibbix {

class App;

/// The spinners and the toast, above every screen, and the rating badges.
/// One spinner serves all callers: one hide ends it, and so does a change of scene.
class Feedback {
public:
    explicit Feedback(App& app);

    /// Blocks the screen, except for a cross that cancels the tracked requests.
    void loadSpinner();
    void unLoadSpinner();
    void loadCornerSpinner();
    void unLoadCornerSpinner();
    /// How often a spinner has been asked for, by which a caller can tell that the one showing is still its own.
    unsigned spinnerLoads() const { return spinnerLoads_; }

    void showPopText(std::string text, Millis time);

    /// Adds the badge of a rating to `parent`. A tap on it tells the tier.
    Image& getBadge(Node& parent, const Rect& box, std::optional<double> score);

private:
    Subscription cancelOnBackKey(void (Feedback::*hide)());

    App& app_;
    Node& waiting_;
    Spinner* spinner_ = nullptr;
    Spinner* cornerSpinner_ = nullptr;
    Node* toast_ = nullptr;
    unsigned spinnerLoads_ = 0;
    Subscription spinnerKey_;
    Subscription cornerKey_;
    Subscription sceneChanges_;
};

}  // namespace quibbix
