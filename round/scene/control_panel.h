#pragma once

#include "app/app.h"
#include "platform/widgets/button.h"
#include "round/rules/round.h"

namespace quibbix::round {

/// What lies under the rack: Collect, the time, the score and Cancel.
class ControlPanel : public Node {
public:
    struct Actions {
        Action collect;
        Action pressCancel;
        Action releaseCancel;
        Action abortCancel;
    };

    ControlPanel(Stage& stage, const App& app, const Round& round, Actions actions);

    void refreshClock();
    /// A score that has risen shows at twice the size for a moment.
    void refreshScore();
    void showHandedOver();

private:
    void addTimeAndScore(float y);
    std::string cancelLabel() const;
    void showScore();
    void setPopping(bool popping);

    const App& app_;
    const Round& round_;
    Button* collectButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    Node* timeGroup_ = nullptr;
    Text* timeText_ = nullptr;
    Text* scoreText_ = nullptr;
    Text* poppedScoreText_ = nullptr;
    int shownScore_ = 0;
};

}  // namespace quibbix::round
