#pragma once

#include "app/scenes/screen.h"
#include "settings/menu/menu_view.h"

namespace quibbix::settings {

/// `settings`: the account, the device's options, help and links. The main menu removes it, so it lives for one visit.
class SettingsScreen final : public Screen {
public:
    explicit SettingsScreen(App& app);

private:
    void onShown() override { scenes.remove(scene::mainMenu); }
    void onWillLeave() override;
    void onDestroy() override;
    void onBack() override { app.go(scene::mainMenu, Effect::SlideUp); }

    void choose(RowId row);
    void refresh();
    Action refreshIfLoaded() const;

    std::string flagAtEntry_;
    SwitchChoices choices_;
    MenuView& menu_;
    Button& back_;
};

}  // namespace quibbix::settings
