/*
 * Checks a simulated phone between events and throws a Fault naming the phone's state when
 * something does not hold. checkInvariants() compares the state flags with the open layers,
 * searches the shown texts for broken numbers and, in a round, matches the board with the pictures
 * on the playfield. goHome() steers the phone back to a start screen and runs these checks after
 * each step, so trouble on the way is reported where it arises. waitingRounds() only reads the
 * queues, for callers that compare them with what was sent.
 */
#include "tests/endurance/invariants.h"

#include <fmt/format.h>

#include "matches/service/pending_rounds.h"
#include "round/scene/playfield_view.h"
#include "round/scene/round_scene.h"
#include "tests/support/round_play.h"

namespace quibbix::endurance {
namespace {

using namespace round;

void require(bool holds, const Phone& phone, std::string_view fault) {
    if (!holds) throw Fault(fmt::format("{} in {}", fault, phone.summary()));
}

// Searches depth first and stops at a match, so a Kind nested inside another Kind is not found.
template <class Kind>
void collect(const Node& node, std::vector<const Kind*>& found) {
    if (const auto* wanted = dynamic_cast<const Kind*>(&node)) return found.push_back(wanted);
    for (const auto& child : node.children()) {
        collect(*child, found);
    }
}

template <class Kind>
std::vector<const Kind*> allUnder(const Node& node) {
    std::vector<const Kind*> found;
    collect(node, found);
    return found;
}

// A node without a description gives an empty name, which the filter on "_" in checkDice() then
// drops.
std::string pathOf(const Node& image) {
    return image.describe().value_or(ScreenItem{}).name;
}

// Works in two passes: the number of pictures must equal the number of dice, then each die claims
// one picture and takes it off the list. Together they rule out a missing picture as well as a
// stray one.
void checkDice(const Phone& phone) {
    const Round& round = roundOn(phone);
    const Board& board = round.board();
    const Node& field = *allUnder<PlayfieldView>(phone.app().scenes.current<Scene>(scene::game)->view()).at(0);
    auto images = allUnder<Image>(field);
    // Only the picture of a die is named after a letter and a colour.
    std::erase_if(images, [](const Image* image) { return !contains(pathOf(*image), "_"); });
    require(images.size() == board.dice().size(), phone, "not every die has one picture");

    for (DieIndex index = 0; index < smallBoardnrOfCells; ++index) {
        const Tile& die = board.dice()[index];
        // The dragged die is exempt from the cell rule, and its picture is looked for at the drag
        // point instead of at its cell.
        const bool dragged = board.selectedLetter() == index;
        require(dragged || (isInside(die.place) && board.dieAt(die.place) == index), phone,
                "a die has no cell to itself");

        const Point place = dragged ? round.dragPoint() : round.field().screenPosition(die.place);
        const std::string picture = dieImage(*phone.state().letterSet, die.letter, die.verdict.color);
        // The name has to fit as well as the place, so a die drawn with an outdated colour counts
        // as missing. The centre may be off by less than one unit, which absorbs rounding.
        const auto drawn = std::ranges::find_if(images, [&](const Image* image) {
            if (pathOf(*image) != picture) return false;
            const Point offset = field.toLocal(image->screenBox().centre()) - place;
            return std::hypot(offset.x, offset.y) < 1;
        });
        require(drawn != images.end(), phone, "a die is not drawn where it lies");
        // Without this, two equal dice could both be matched to the same picture.
        images.erase(drawn);
    }
}

void checkFlags(const Phone& phone) {
    const State& state = phone.state();
    const std::string& overlay = phone.overlay();
    const bool dialog = !phone.platform().stage.layer(Layer::Dialogs).children().empty();
    // Only these three overlays set isShowingOverlay. With any other one open, the flag must be
    // false.
    const bool modal = overlay == scene::chat || overlay == scene::sam || overlay == scene::graph;
    require(state.isShowingAlert == dialog, phone, "isShowingAlert is wrong");
    require(state.isShowingOverlay == modal, phone, "isShowingOverlay is wrong");
    require(state.isShowingIntro == (overlay == scene::intro), phone, "isShowingIntro is wrong");
}

// Finds nan and inf only as whole words. Digits, most punctuation and the bytes of non-ASCII
// letters turn into spaces first, so "-nan%" becomes " nan " and is caught, while "banana" is not.
// The outer spaces let a word at either end match too.
void checkTexts(const Phone& phone) {
    std::string text =
        fmt::format(" {} {} ", fmt::join(phone.texts(), " "), phone.alert() ? phone.alert()->message : "");
    std::ranges::replace_if(
        text, [](char c) { return c < 'A' || c > 'z'; }, ' ');
    require(!contains(text, " nan ") && !contains(text, " inf "), phone, "a number is not one");
}

bool isHome(const Phone& phone) {
    const bool covered = phone.alert() || phone.state().isShowingAlert || !phone.overlay().empty();
    // The cross of the spinner that blocks the whole screen.
    return (phone.scene() == scene::mainMenu || phone.scene() == scene::startscreen) && !covered &&
           !phone.sees("images/cross.png");
}

// Makes one move towards the exit and relies on goHome() to call again. With neither button in
// sight it lets a second pass, which counts as a step there.
void leaveRound(Phone& phone) {
    const App& app = phone.app();
    if (phone.sees(app.tr("PLAY"))) return phone.tap(app.tr("PLAY"));
    if (!phone.sees(app.tr("Cancel"))) return phone.wait(1s);
    const Point cancel = phone.item(app.tr("Cancel")).shown.centre();
    phone.touch(TouchPhase::Began, 1, cancel);
    phone.wait(2s);
    phone.touch(TouchPhase::Ended, 1, cancel);
}

}  // namespace

void checkInvariants(const Phone& phone) {
    checkFlags(phone);
    checkTexts(phone);
    if (phone.scene() == scene::game) checkDice(phone);
}

void goHome(Phone& phone) {
    constexpr int mostSteps = 20;
    // Alerts pile up while nobody closes them.
    constexpr int mostAlerts = 200;
    int steps = 0;
    int alerts = 0;
    for (phone.settle(); !isHome(phone); phone.settle()) {
        // Each turn raises just one of the two counters. The 20th turn without an alert throws, or
        // the 200th with one.
        require(phone.alert() ? ++alerts < mostAlerts : ++steps < mostSteps, phone, "a dead end");
        // A slow social login can open its dialog over any scene.
        const bool covered = phone.alert() || phone.state().isShowingAlert;
        // Anything that covers the scene is closed with back first, because the buttons beneath it
        // cannot be relied on until then.
        if (!covered && phone.scene() == scene::game) {
            leaveRound(phone);
        } else if (!covered && phone.scene() == scene::scoreboard) {
            phone.tap(phone.app().tr("Continue"));
        } else {
            phone.back();
        }
        checkInvariants(phone);
    }
}

std::vector<std::string> waitingRounds(const Phone& phone) {
    auto bodies = getUpdateRoundData(phone.app(), matches::MatchKind::TwoPlayer).bodies();
    std::ranges::move(getUpdateRoundData(phone.app(), matches::MatchKind::MultiPlayer).bodies(),
                      std::back_inserter(bodies));
    return bodies;
}

}  // namespace quibbix::endurance
