#pragma once

#include "app/scenes/screen.h"
#include "platform/widgets/text_field.h"

namespace quibbix {

/// A form that stands on the bottom of the screen and leads back to the start screen. It is built from the bottom up,
/// over a Back button, and slides up, clear of the keyboard, while a field is edited.
class FormScreen : public Screen {
protected:
    explicit FormScreen(App& app);

    void stackButton(TextKey label, Action action);
    TextField& stackField(TextKey placeholder, FieldKind kind = FieldKind::Plain);
    void hideForm() { form_.setVisible(false); }

    void onBack() override;

private:
    void onWillShow(const SceneParams& params) override;
    void onShown() override { scenes.removeOthers(); }
    void onField(FieldEvent event);
    Rect nextBox(Size size);

    Node& form_;
    float top_;
};

}  // namespace quibbix
