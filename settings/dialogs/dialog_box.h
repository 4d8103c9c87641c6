#pragma once

#include "app/ui/dialog.h"
#include "platform/widgets/text_field.h"

namespace quibbix::settings {

/// The frame of the settings' dialogs: a heading, a column that is filled from the top, and Cancel at the bottom.
class DialogBox : public Dialog {
public:
    DialogBox(Stage& stage, App& app, TextKey title);

    void stackText(TextKey text, float size);
    TextField& stackField(TextKey label, FieldKind kind);
    void stackButton(TextKey label, Action action);

private:
    /// The next place in the column, so far below what is there.
    Rect take(float gap, Size size);

    float filled_ = 0;
};

}  // namespace quibbix::settings
