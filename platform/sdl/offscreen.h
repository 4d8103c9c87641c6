#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/stage.h"
#include "platform/system/deployment.h"

namespace quibbix {

/// The device's screen as pixels in memory, drawn by the software renderer.
class Offscreen {
public:
    explicit Offscreen(const Deployment& deployment);
    ~Offscreen();

    Graphics& graphics();
    void render(Stage& stage);

    /// Of the last frame.
    Colour pixelAt(int x, int y) const;
    bool savePng(const std::filesystem::path& file) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace quibbix
