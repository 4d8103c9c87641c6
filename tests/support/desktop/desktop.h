#pragma once

#include <filesystem>
#include <span>

#include "platform/display/colour.h"
#include "tests/support/desktop/process.h"
#include "tests/support/temp_folder.h"

namespace quibbix {

/// A black X display of its own. It has no window manager, so a new window lies in its middle.
class Desktop {
public:
    static constexpr int width = 1280;
    static constexpr int height = 1024;

    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Starts one of this build's programs here, with the software renderer, no sound device and no session bus.
    Process launch(std::string_view program, const std::filesystem::path& dataFolder) const;
    /// Works the mouse and the keyboard.
    void xdotool(Words arguments) const;
    Colour pixelAt(int x, int y) const;

private:
    TempFolder folder_;
    Process server_;
    std::string display_;
    std::span<char> dump_;
};

}  // namespace quibbix
