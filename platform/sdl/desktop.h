/*
 * Takes time from the standard clocks, and the window title, clipboard and link opening from SDL.
 * The shell borrows its window, which must therefore outlive it.
 */
#pragma once

#include <ctime>

#include <fmt/core.h>

#include "platform/core/clock.h"
#include "platform/sdl/handles.h"
#include "platform/system/shell.h"

namespace quibbix::sdl {

class DesktopClock final : public Clock {
public:
    // Measured on a steady clock, so changing the system time does not move it.
    Millis now() const override { return std::chrono::floor<Millis>(std::chrono::steady_clock::now() - launch_); }
    std::int64_t epochSeconds() const override { return std::time(nullptr); }
    double processorSeconds() const override { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

private:
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

class DesktopShell final : public Shell {
public:
    explicit DesktopShell(SDL_Window& window) : window_(window), title_(SDL_GetWindowTitle(&window)) {}

    bool open(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    void setBadge(int count) override {
        // Starts from the title kept at construction, so counts do not pile up: 3 appends " (3)",
        // and zero or less restores the plain title.
        SDL_SetWindowTitle(&window_, (count > 0 ? fmt::format("{} ({})", title_, count) : title_).c_str());
    }

    std::string clipboard() override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    SDL_Window& window_;
    std::string title_;
};

}  // namespace quibbix::sdl
