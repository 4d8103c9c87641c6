/*
 * Shows the conversation with one player and sends messages to them. Opening builds the controls
 * and posts an empty message to fetch the conversation; the button and a submitted field post the
 * draft through the same `send`. A reply brings the hash for the next request and, if there is
 * something new, the messages to show. While the player types, the content is lifted and the list
 * is told how much of its top is hidden.
 */
#include "matches/chat/chat_overlay.h"

#include "app/ui/controls.h"

namespace quibbix::matches {
namespace {

constexpr std::size_t maxMessageBytes = 255;
constexpr float keyboardShare = 0.4F;

}  // namespace

void ChatOverlay::onOpen(const SceneParams& /*params*/) {
    // Without a viewed player nothing is built, and the pointers to the controls stay null.
    if (!state.currentFriendData) return onBack();
    // Messages go to the player in the title, whatever becomes of the viewed player meanwhile.
    partnerId_ = state.currentFriendData->UserId;
    build(state.currentFriendData->UserName);
    send({});
}

void ChatOverlay::build(const std::string& partnerName) {
    const float width = 0.8F * layout.width;
    const float titleHeight = textSize_L + 4 * layout.margin;
    view().add<Image>(boxBackground, layout.screen).onTap([this] { putKeyboardAway(); });
    view().add<Text>("Chat with : " + partnerName, Point{layout.centre.x, titleHeight / 2},
                     TextStyle{.size = textSize_L, .weight = Weight::SemiBold, .maxWidth = width});
    // The list starts below the underline, so that a message scrolled up goes out of sight before the title.
    const float top = addUnderline(view(), titleHeight).box().bottom();
    addContent(layout.centredBelow(top, {width, layout.backButton().y - 2 * layout.margin - top}));
    addButton(view(), layout.backButton(), tr("Back"), [this] { onBack(); });
}

void ChatOverlay::addContent(const Rect& area) {
    content_ = &view().add<Container>(area).add();
    // The field takes the bottom of the area and leaves room for the button on its right: an area
    // 400 wide with a button of 100 and a margin of 10 gives a field 290 wide.
    const Rect box{0, area.height - 2 * textFieldHeight, area.width - buttonWidth_M - layout.margin,
                   2 * textFieldHeight};

    messages_ = &content_->add<MessageList>(Rect{0, 0, area.width, box.y - layout.margin}, layout.margin);
    messages_->onGesture([this](const Touch& touch) {
        if (touch.isTap()) putKeyboardAway();
    });
    draft_ = &content_->add<TextField>(box, "", FieldKind::MultiLine);
    draft_->onEvent([this](FieldEvent event) { onFieldEvent(event); });
    const Rect button = Rect::around({area.width, box.centre().y}, {buttonWidth_M, textFieldHeight}, anchor::right);
    sendButton_ = &addButton(*content_, button, tr("Update"), [this] { sendDraft(); });
}

void ChatOverlay::onFieldEvent(FieldEvent event) {
    if (event == FieldEvent::Submitted) return sendDraft();
    liftBy(event == FieldEvent::Ended ? 0 : keyboardShare * layout.height);
    // Reached on every event but a submission, so the length limit and the button's label keep up
    // with the text.
    setDraft(cutAtCharacter(draft_->text(), maxMessageBytes));
}

void ChatOverlay::setDraft(std::string_view text) {
    // Setting the same text again would take the caret to its end.
    if (text != draft_->text()) draft_->setText(text);
    // The label tells what a tap will do, since sending an empty draft merely fetches.
    sendButton_->setLabel(text.empty() ? tr("Update") : tr("Send"));
}

void ChatOverlay::liftBy(float height) {
    content_->transition({.time = 200ms, .position = Point{0, -height}});
    messages_->setHiddenTop(height);
}

void ChatOverlay::putKeyboardAway() {
    app.hideKeyboard();
    liftBy(0);
}

void ChatOverlay::sendDraft() {
    // The draft has to be read before it is cleared below. Clearing it also lets `giveBack`
    // restore the message if sending fails.
    send(draft_->text());
    putKeyboardAway();
    setDraft({});
}

void ChatOverlay::send(const std::string& message) {
    const auto whileOpen = whileAlive([this, message](const Reply& reply) {
        if (reply.isErrorPage()) giveBack(message);
        onReply(reply);
    });
    const auto onFailure = whileAlive([this, message] {
        liftBy(0);
        giveBack(message);
    });
    // A handler that outlives the chat keeps the connection alert: the player must hear of a message that was lost.
    const auto evenIfClosed = [whileOpen](const Reply& reply) { whileOpen(reply); };
    server.post("send_message.php",
                server.signedForm({{"receiverId", partnerId_}, {"message", message}, {"hash", hash_}}),
                message.empty() ? ReplyHandler(whileOpen) : ReplyHandler(evenIfClosed), {.onFailure = onFailure});
}

void ChatOverlay::onReply(const Reply& reply) {
    liftBy(0);
    // A text that is no array counts as an empty reply: the hash is cleared, and the list keeps
    // what it shows.
    const ChatReply chat = parseChatReply(reply.text).value_or(ChatReply{});
    hash_ = chat.hash;
    if (chat.messages) messages_->show(*chat.messages, state.currentUser);
}

void ChatOverlay::giveBack(const std::string& message) {
    // The player may have begun another message by now, and that one is not overwritten.
    if (draft_->text().empty()) setDraft(message);
}

}  // namespace quibbix::matches
