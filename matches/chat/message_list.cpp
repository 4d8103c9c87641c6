/*
 * Lays out a conversation as rows of speech bubbles and keeps its end in view. `show` replaces all
 * rows, and sizes their container before `restOnBottom`, which places it by its height.
 */
#include "matches/chat/message_list.h"

#include "app/ui/controls.h"
#include "platform/display/stage.h"

namespace quibbix::matches {
namespace {

constexpr Font messageFont{14};

}  // namespace

MessageList::MessageList(Stage& stage, const Rect& box, float margin)
    : ScrollView(stage, box), margin_(margin), rows_(content().add()) {
    rows_.setAnchor(anchor::bottomLeft);
}

void MessageList::show(std::span<const ChatMessage> messages, std::string_view viewerId) {
    rows_.clear();
    float height = 0;
    for (const ChatMessage& message : messages) {
        height += addRow(height, message.Message, message.SenderId == viewerId);
    }
    rows_.setSize({size().width, height});
    restOnBottom();
}

void MessageList::setHiddenTop(float height) {
    // An unchanged height does nothing, so the player's scroll position is kept.
    if (std::exchange(hiddenTop_, height) != height) restOnBottom();
}

float MessageList::addRow(float top, const std::string& message, bool own) {
    const float widest = 0.8F * size().width - 4 * margin_;
    // Short texts get a narrow bubble and long ones wrap: a list 300 wide with a margin of 10
    // allows 200.
    const float width = std::min(layOutText(stage().graphics(), message, messageFont).width(), widest);
    auto& bubble = rows_.add<Image>(own ? "images/send.png" : "images/receive.png", Rect{}, artSlice);
    const Text& text = bubble.add<Text>(
        message, Point{margin_, margin_ / 2},
        TextStyle{.size = messageFont.size, .colour = colour::black, .anchor = anchor::topLeft, .wrap = width});

    const Rect row{0, top, size().width, text.size().height + 3 * margin_};
    const Point side = own ? anchor::right : anchor::left;
    // The box is set last because it depends on the wrapped text's height.
    bubble.setBox(Rect::around(row.point(side), {width + 2 * margin_, text.size().height + margin_}, side));
    return row.height;
}

void MessageList::restOnBottom() {
    // With a list 300 high, 240 hidden and rows of 100, the content is 340 high, so the rows can
    // be scrolled clear of the hidden part.
    const float bottom = std::max(hiddenTop_ + rows_.size().height, size().height);
    rows_.setPosition({0, bottom});
    setContentHeight(bottom);
    scrollTo(endPosition());
}

}  // namespace quibbix::matches
