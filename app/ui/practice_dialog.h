#pragma once

#include "app/ui/dialog.h"
#include "platform/widgets/switch.h"

namespace quibbix {

/// Sets up a round that needs no server. The round returns to the scene that the dialog was opened on.
class PracticeDialog : public Dialog {
public:
    PracticeDialog(Stage& stage, App& app);

private:
    void chooseTime(bool triple);
    void play();

    Switch* special_ = nullptr;
    Button* normalButton_ = nullptr;
    Button* tripleButton_ = nullptr;
    bool tripleTime_ = false;
};

}  // namespace quibbix
