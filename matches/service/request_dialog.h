#pragma once

#include "app/ui/dialog.h"

namespace quibbix::matches {

/// The frame of the dialogs that set up a match. They open on the menu language's own word list.
class RequestDialog : public Dialog {
protected:
    RequestDialog(Stage& stage, App& app, float shareOfHeight);

    /// The panel, less its padding.
    Rect area() const { return panel().localBox().inset(18, 14); }

    void addTitle(std::string title, float height);
    /// Cancel and the button that sends. Both close the dialog.
    void addButtons(TextKey sendLabel, Action send);
};

}  // namespace quibbix::matches
