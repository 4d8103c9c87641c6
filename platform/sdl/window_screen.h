#pragma once

#include <memory>
#include <string>

#include "platform/display/stage.h"
#include "platform/system/deployment.h"

namespace quibbix {

/// The device's screen in a window of its own, drawn by the renderer that the game chooses, so that a frame costs
/// what it costs a player.
class WindowScreen {
public:
    WindowScreen(const char* title, const Deployment& deployment);
    ~WindowScreen();

    Graphics& graphics();
    /// Draws the stage and shows it.
    void show(Stage& stage);
    /// SDL's name for the renderer.
    std::string renderer() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace quibbix
