#pragma once

#include "app/scenes/screen.h"
#include "platform/widgets/text_field.h"

namespace quibbix {

/// `find`: invites people to the game by mail, by SMS or on the social network.
class InviteScreen final : public Screen {
public:
    explicit InviteScreen(App& app);

private:
    void onShown() override { scenes.removeOthers(); }
    void onBack() override;

    void addButtons();
    std::string invitation(std::string_view iosLink, std::string_view androidLink) const;
    void inviteByMail();
    void slideTo(float y);
    void putKeyboardAway();

    Node& page_;
    TextField* mail_ = nullptr;
};

}  // namespace quibbix
