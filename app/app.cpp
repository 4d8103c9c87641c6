/*
 * Sets up the services that the screens share and turns their messages into alerts and sounds. The
 * stored settings are loaded into the state last, once the members exist.
 */
#include "app/app.h"

namespace quibbix {

// server, util and facebookFunction receive the App while it is still being built. Their
// constructors must not touch g_background_, which comes after them; it in turn needs layout.
App::App(Platform& platform)
    : platform(platform),
      scenes(platform.scenes),
      layout(platform.stage.content()),
      server(*this),
      util(*this),
      facebookFunction(*this),
      g_background_(platform.stage.layer(Layer::Background).add<Image>("images/background.png", layout.centre)) {
    platform.stage.setBackgroundColour({80, 80, 80});
    platform.audio.setMasterVolume(0.2F);
    loadSystemSettings(platform.files, platform.device, state);
}

void App::showAlertText(TextKey title, std::string message) {
    platform.alerts.show({tr(title), std::move(message), {tr("Ok")}});
}

void App::showConnectionAlert() {
    if (!state.canShowError) return;
    showAlert("Connection problem",
              "Failed to connect to server.\nQuibbix needs an internet connection.\nPlease check your connection!");
}

void App::ask(std::string title, std::string message, std::vector<Choice> choices) {
    Alert alert{std::move(title), std::move(message)};
    for (const Choice& choice : choices) {
        alert.buttons.push_back(choice.label);
    }
    // Moved only after the loop has copied the labels. Buttons and choices share their order, so
    // the index of the button picks the action; closing without a button runs none.
    alert.onClose = [choices = std::move(choices)](std::optional<std::size_t> button) {
        if (button && choices[*button].action) choices[*button].action();
    };
    platform.alerts.show(std::move(alert));
}

void App::playSound(std::string_view path, const PlayOptions& options) {
    if (state.sound) platform.audio.play(path, options);
}

}  // namespace quibbix
