#include "matches/service/challenge_dialog.h"

#include <array>

#include "app/scenes/scene_hooks.h"
#include "app/ui/controls.h"
#include "app/ui/dialog.h"
#include "app/ui/word_list_chooser.h"
#include "matches/service/match_requests.h"
#include "platform/widgets/switch.h"

namespace quibbix::matches {
namespace {

constexpr std::array roundCounts{3, 5, 10};
constexpr float titleHeight = 50;
constexpr float captionHeight = 24;

ButtonStyle roundCountStyle(bool chosen) {
    const Colour ink = chosen ? colour::deepTeal : colour::white;
    return {.image = std::string(chosen ? roundButtonClicked : roundButton),
            .font = {textSize_L, Weight::Bold},
            .labelColour = ink,
            .pressedLabelColour = ink};
}

class ChallengeDialog : public Dialog {
public:
    ChallengeDialog(Stage& stage, App& app, std::string opponentId, const std::string& opponentName)
        : Dialog(stage, app, {.box = {6.F / 7, 0.8F}, .darkness = 0.8F, .closesOnTouchOutside = false}),
          opponentId_(std::move(opponentId)),
          area_(panel().localBox().inset(18, 14)) {
        const float roundsHeight = captionHeight + app.layout.roundButtonSize;
        const float specialHeight = captionHeight + Switch::standardSize.height;
        const float filled = titleHeight + roundsHeight + specialHeight + WordListChooser::fullHeight + buttonHeight_M;
        const float gap = (area_.height - filled) / 4;

        addTitle(app.tr("Request match with ") + opponentName);
        float top = area_.y + titleHeight + gap;
        addRoundCounts(addCaption("Number of rounds", top));
        top += roundsHeight + gap;
        const float switchY = addCaption("Special mode", top) + Switch::standardSize.height / 2;
        special_ = &panel().add<Switch>(Point{area_.centre().x, switchY}, true);
        top += specialHeight + gap;
        panel().add<WordListChooser>(app, Rect{area_.x, top, area_.width, WordListChooser::fullHeight});
        addCornerButton(anchor::bottomLeft, "Cancel", [this] { close(); });
        addCornerButton(anchor::bottomRight, "Confirm", [this] { confirm(); });
    }

private:
    void addTitle(std::string title) {
        panel().add<Text>(std::move(title), area_.point(anchor::top) + Point{0, titleHeight / 2},
                          TextStyle{.size = textSize_L,
                                    .weight = Weight::Bold,
                                    .wrap = area_.width,
                                    .align = Align::Centre,
                                    .maxHeight = titleHeight});
    }

    /// Answers where what it names begins.
    float addCaption(TextKey caption, float top) {
        panel().add<Text>(app.tr(caption), Point{area_.centre().x, top},
                          TextStyle{.size = 14, .colour = colour::pale, .anchor = anchor::top});
        return top + captionHeight;
    }

    void addRoundCounts(float top) {
        const float side = app.layout.roundButtonSize;
        float x = area_.centre().x - 1.3F * side;
        for (std::size_t i = 0; i < roundCounts.size(); ++i, x += 1.3F * side) {
            const int count = roundCounts[i];
            roundButtons_[i] = &panel().add<Button>(Rect::around({x, top}, {side, side}, anchor::top),
                                                    roundCountStyle(count == numRounds_), std::to_string(count),
                                                    [this, count] { chooseRounds(count); });
        }
    }

    void addCornerButton(Point corner, TextKey label, Action action) {
        addButton(panel(), Rect::around(area_.point(corner), {buttonWidth_M, buttonHeight_M}, corner), app.tr(label),
                  std::move(action));
    }

    void chooseRounds(int count) {
        numRounds_ = count;
        for (std::size_t i = 0; i < roundCounts.size(); ++i) {
            roundButtons_[i]->setStyle(roundCountStyle(roundCounts[i] == count));
        }
    }

    void confirm() {
        requestNewMatch(app, opponentId_, numRounds_, special_->isOn());
        close();
    }

    std::string opponentId_;
    Rect area_;
    int numRounds_ = 5;
    std::array<Button*, roundCounts.size()> roundButtons_{};
    Switch* special_ = nullptr;
};

}  // namespace

void requestNewMatchAlert(App& app, const std::string& opponentId, const std::string& opponentName) {
    app.state.currentWordList = langToWordList(app.state.currentLang);
    openDialog<ChallengeDialog>(app, opponentId, opponentName).onClose([&app] {
        if (auto* finder = app.scenes.loaded<FinderHooks>(scene::play)) finder->showTextFields();
    });
}

}  // namespace quibbix::matches
