/*
 * Keeps a stack of modal alerts and draws only the last one. Both showing and closing change the
 * stack and then rebuild the layer, so closing an alert brings back the one beneath. A button or
 * the back key leads to close, which reports to the alert's onClose at the very end.
 */
#include "platform/widgets/alerts.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace quibbix {
namespace {

constexpr float cardWidth = 264;
constexpr float padding = 16;
constexpr float buttonHeight = 40;
constexpr float cornerRadius = 14;
constexpr Colour paper = Colour::hex(0xFBF6EA);
constexpr Colour hairline = Colour::hex(0xE4DAC2);
constexpr Colour ink = Colour::hex(0x14262A);
constexpr Colour buttonInk = Colour::hex(0x0E6A76);

void addButton(Node& card, const Rect& box, const std::string& label, Action action) {
    Node& button = card.add(box);
    auto& glow = button.add<Rectangle>(button.localBox().inset(4, 4), Colour::hex(0xBFE3E6), cornerRadius - 4);
    glow.setVisible(false);
    button.add<Rectangle>(Rect{0, 0, box.width, 1}, hairline);
    if (box.x > 0) button.add<Rectangle>(Rect{0, 0, 1, box.height}, hairline);
    button.add<Text>(
        label, button.localBox().centre(),
        TextStyle{.size = 15, .weight = Weight::SemiBold, .colour = buttonInk, .maxWidth = box.width - 12});
    button.onTouch([&button, &glow, action = std::move(action)](const Touch& touch) {
        const bool inside = button.screenBox().contains(touch.point);
        glow.setVisible(inside && !touch.over());
        // Comes after the glow is updated, because closing the alert clears the layer that this
        // button stands in.
        if (inside && touch.phase == TouchPhase::Ended) action();
        return true;
    });
}

}  // namespace

void Alerts::show(Alert alert) {
    open_.push_back(std::move(alert));
    // Ends touches already under way, so that a finger held down on the app does not go on acting
    // beneath the alert.
    stage_.touches().cancelAll();
    drawTop();
}

bool Alerts::dispatch(const KeyEvent& event) {
    if (open_.empty()) return false;
    if (event.isBackRelease()) close(std::nullopt);
    return true;
}

void Alerts::close(std::optional<std::size_t> button) {
    // Taken off the stack before the callback runs, since onClose may itself show another alert.
    const Alert closed = std::move(open_.back());
    open_.pop_back();
    drawTop();
    if (closed.onClose) closed.onClose(button);
}

void Alerts::drawTop() {
    Node& layer = stage_.layer(Layer::Alerts);
    layer.clear();
    if (open_.empty()) return;
    const Alert& alert = open_.back();
    const Rect screen = stage_.content();
    layer.add<Rectangle>(screen, colour::black.faded(0.55F)).blockTouches();

    const std::size_t count = alert.buttons.size();
    // Two buttons share one row, each 132 wide; any other number is stacked, one to a row.
    const std::size_t columns = count == 2 ? 2 : 1;
    const float buttonsHeight = static_cast<float>(count / columns) * buttonHeight;  // NOLINT(*-integer-division)

    // The card gets its real box at the end, once the measured texts have given its height.
    auto& card = layer.add<Rectangle>(Rect{}, paper, cornerRadius);
    TextStyle style{.size = 17,
                    .weight = Weight::Bold,
                    .colour = ink,
                    .anchor = anchor::top,
                    .wrap = cardWidth - 2 * padding,
                    .align = Align::Centre,
                    .maxHeight = 64};
    float y = card.add<Text>(alert.title, Point{cardWidth / 2, padding}, style).box().bottom() + 6;
    style.size = 13.5F;
    style.weight = Weight::Regular;
    // One padding goes under the message and two stay free around the card. On a screen 480 high,
    // with y at 60 and one button row, the message may take 480 - 60 - 40 - 48 = 332, which makes
    // the card at most 448.
    style.maxHeight = screen.height - y - buttonsHeight - 3 * padding;
    y = card.add<Text>(alert.message, Point{cardWidth / 2, y}, style).box().bottom() + padding;

    const float width = cardWidth / static_cast<float>(columns);
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t row = index / columns;
        const Rect box{static_cast<float>(index % columns) * width, y + static_cast<float>(row) * buttonHeight, width,
                       buttonHeight};
        addButton(card, box, alert.buttons[index], [this, index] { close(index); });
    }
    card.setBox(Rect::around(screen.centre(), {cardWidth, y + buttonsHeight}));
}

}  // namespace quibbix
