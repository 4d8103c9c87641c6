/*
 * Shows the dialog for challenging one opponent: number of rounds, special mode and word list. The
 * constructor stacks the controls from top to bottom, and confirming hands the choices to
 * requestNewMatch(). The word list isn't passed along, since that function takes it from the
 * shared state.
 */
#include "matches/service/challenge_dialog.h"

#include <array>

#include "app/ui/controls.h"
#include "app/ui/word_list_chooser.h"
#include "matches/service/match_requests.h"
#include "matches/service/request_dialog.h"
#include "platform/widgets/switch.h"

namespace quibbix::matches {
namespace {

// parseMatchTerms() refuses more than 10 rounds, so a larger count here would make a match that
// the phone then drops from its lists.
constexpr std::array roundCounts{3, 5, 10};
constexpr float titleHeight = 50;
constexpr float captionHeight = 24;

// The label keeps its colour while pressed; only being chosen changes it.
ButtonStyle roundCountStyle(bool chosen) {
    const Colour ink = chosen ? colour::deepTeal : colour::white;
    return {.image = std::string(chosen ? roundButtonClicked : roundButton),
            .font = {textSize_L, Weight::Bold},
            .labelColour = ink,
            .pressedLabelColour = ink};
}

class ChallengeDialog : public RequestDialog {
public:
    // The opponent's id is copied into the dialog, because it is needed only on confirming, after
    // the caller's reference may have ended.
    ChallengeDialog(Stage& stage, App& app, std::string opponentId, const std::string& opponentName)
        : RequestDialog(stage, app, 0.8F), opponentId_(std::move(opponentId)) {
        const float roundsHeight = captionHeight + app.layout.roundButtonSize;
        const float specialHeight = captionHeight + Switch::standardSize.height;
        const float filled = titleHeight + roundsHeight + specialHeight + WordListChooser::fullHeight + buttonHeight_M;
        // Four gaps part the five blocks, the last one lying above the buttons. If the blocks
        // leave 80 free, each gap is 20. A new block has to be added to `filled` and to the
        // divisor.
        const float gap = (area().height - filled) / 4;

        addTitle(app.tr("Request match with ") + opponentName, titleHeight);
        float top = area().y + titleHeight + gap;
        addRoundCounts(addCaption("Number of rounds", top));
        top += roundsHeight + gap;
        // The switch is placed by its centre, hence half its height below the caption.
        const float switchY = addCaption("Special mode", top) + Switch::standardSize.height / 2;
        special_ = &panel().add<Switch>(Point{area().centre().x, switchY}, true);
        top += specialHeight + gap;
        panel().add<WordListChooser>(app, Rect{area().x, top, area().width, WordListChooser::fullHeight});
        // Reads the round count and the switch when pressed, so the last choices count.
        addButtons("Confirm", [this, &app] { requestNewMatch(app, opponentId_, numRounds_, special_->isOn()); });
    }

private:
    /// Answers where what it names begins.
    float addCaption(TextKey caption, float top) {
        panel().add<Text>(app.tr(caption), Point{area().centre().x, top},
                          TextStyle{.size = 14, .colour = colour::pale, .anchor = anchor::top});
        return top + captionHeight;
    }

    void addRoundCounts(float top) {
        const float side = app.layout.roundButtonSize;
        // Centres lie 1.3 sides apart, starting one step left of the middle. With a side of 50
        // they are at -65, 0 and 65, which centres the row for three counts only.
        float x = area().centre().x - 1.3F * side;
        for (std::size_t i = 0; i < roundCounts.size(); ++i, x += 1.3F * side) {
            const int count = roundCounts[i];
            roundButtons_[i] = &panel().add<Button>(Rect::around({x, top}, {side, side}, anchor::top),
                                                    roundCountStyle(count == numRounds_), std::to_string(count),
                                                    [this, count] { chooseRounds(count); });
        }
    }

    void chooseRounds(int count) {
        numRounds_ = count;
        // Restyles every button, so that the one chosen before loses its mark.
        for (std::size_t i = 0; i < roundCounts.size(); ++i) {
            roundButtons_[i]->setStyle(roundCountStyle(roundCounts[i] == count));
        }
    }

    std::string opponentId_;
    // Has to be one of `roundCounts`, or the dialog opens with no button marked.
    int numRounds_ = 5;
    std::array<Button*, roundCounts.size()> roundButtons_{};
    Switch* special_ = nullptr;
};

}  // namespace

void requestNewMatchAlert(App& app, const std::string& opponentId, const std::string& opponentName) {
    openDialog<ChallengeDialog>(app, opponentId, opponentName);
}

}  // namespace quibbix::matches
