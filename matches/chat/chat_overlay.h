/*
 * Keeps what a chat needs between requests: the player written to, the latest hash and pointers to
 * the controls. The pointers are null until `onOpen` has found a player and built the view, and
 * the methods that handle drafts and replies use them unchecked.
 */
#pragma once

#include "app/scenes/screen.h"
#include "matches/chat/message_list.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_field.h"

namespace quibbix::matches {

/// `chat`: the conversation with the viewed player.
class ChatOverlay final : public ModalOverlay {
public:
    explicit ChatOverlay(App& app) : ModalOverlay(app, &State::isShowingOverlay) {}

private:
    void onOpen(const SceneParams& params) override;
    void onBack() override { scenes.hideOverlay(); }

    void build(const std::string& partnerName);
    void addContent(const Rect& area);
    void onFieldEvent(FieldEvent event);
    void setDraft(std::string_view text);
    void liftBy(float height);
    void putKeyboardAway();

    void sendDraft();
    /// An empty message only fetches the conversation.
    void send(const std::string& message);
    void onReply(const Reply& reply);
    void giveBack(const std::string& message);

    std::string partnerId_;
    // Empty for the first request, then replaced by every reply that is handled.
    std::string hash_;
    Node* content_ = nullptr;
    MessageList* messages_ = nullptr;
    TextField* draft_ = nullptr;
    Button* sendButton_ = nullptr;
};

}  // namespace quibbix::matches
