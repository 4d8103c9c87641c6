#pragma once

#include "app/app.h"
#include "platform/widgets/button.h"

namespace quibbix {

struct DialogOptions {
    Size box;  ///< As fractions of the screen. Without a size there is only the dark layer.
    float darkness = 0.9F;
    bool closesOnTouchOutside = true;
};

/// A box over a darkened screen. One is open at a time; it closes on the back key and before the scene changes, so its
/// callbacks may use the scene that opened it. Hold it as a `Weak<Dialog>`.
class Dialog : public Node {
public:
    Dialog(Stage& stage, App& app, const DialogOptions& options);

    /// What the dialog's content is added to.
    Node& panel() const { return *panel_; }

    /// A large button at the bottom of the panel, one margin above its edge.
    Button& addBottomButton(TextKey label, Action action);

    void close();
    /// Runs when it has closed, whichever way, unless the dialog takes it back first.
    void onClose(Action action) { onClose_ = std::move(action); }
    void closeAlsoOn(Key key) { extraKey_ = key; }

protected:
    App& app;

private:
    Node* panel_ = nullptr;
    Action onClose_;
    std::optional<Key> extraKey_;
    Subscription keys_;
    Subscription sceneChanges_;
};

/// Opens a dialog of that class, which is constructed from the stage, the app and the arguments.
template <class Kind = Dialog, class... Arguments>
Kind& openDialog(App& app, Arguments&&... arguments) {
    Node& layer = app.platform.stage.layer(Layer::Dialogs);
    if (!layer.children().empty()) static_cast<Dialog&>(*layer.children().front()).close();
    return layer.add<Kind>(app, std::forward<Arguments>(arguments)...);
}

}  // namespace quibbix
