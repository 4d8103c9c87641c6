#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "platform/core/geometry.h"
#include "platform/display/colour.h"
#include "tests/support/desktop/process.h"
#include "tests/support/temp_folder.h"

namespace quibbix {

struct Launch {
    /// With nothing set but the data folder, as `./run` starts the game. Else on X, with no sound device and no session
    /// bus either, so that a test does not lean on the machine's.
    bool asRunDoes = false;
    std::filesystem::path console;  ///< Where the program's output goes; the test's own, unless named.
};

/// A black X display of its own. Until it is managed, a new window lies in its middle, without a frame.
class Desktop {
public:
    static constexpr int width = 1280;
    static constexpr int height = 1024;

    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Starts one of this build's programs here.
    Process launch(std::string_view program, const std::filesystem::path& dataFolder, const Launch& how = {}) const;
    /// Works the mouse and the keyboard.
    void xdotool(Words arguments) const;
    Colour pixelAt(int x, int y) const;
    /// As DISPLAY names it.
    std::string name() const { return display_.substr(display_.find('=') + 1); }

    /// Puts a window manager here: it frames each window, and places it as it sees fit.
    void manageWindows();
    /// Starts a program that works on this display, with nothing else set for it.
    Process start(Words command) const;
    /// Where the program's window lies, with the frame around it, once it shows.
    Rect frameOf(pid_t program) const;

private:
    /// What the program prints, if it succeeds.
    std::optional<std::string> answer(Words command) const;

    TempFolder folder_;
    Process server_;
    std::string display_;
    std::span<char> dump_;
    std::optional<Process> manager_;
};

}  // namespace quibbix
