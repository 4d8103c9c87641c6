#pragma once

#include <optional>

#include "platform/headless/virtual_parts.h"
#include "platform/platform.h"
#include "platform/sdl/offscreen.h"

namespace quibbix {

struct HeadlessOptions {
    Http* http = nullptr;  ///< The real network and the real disk, unless given.
    Disk* disk = nullptr;
    std::optional<std::int64_t> epoch;  ///< The time of the launch; the real time, unless given.
    Graphics* graphics = nullptr;       ///< Pixels in memory, which `draw` gives, unless given.
};

/// An app without a window, on a clock that moves only when told to. Destroying it is like killing the process.
class Headless {
public:
    Headless(const std::filesystem::path& home, const ApplicationFactory& makeApplication,
             HeadlessOptions options = {});
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Platform& platform() { return platform_; }
    const Platform& platform() const { return platform_; }
    Application& application() const { return *application_; }
    const RecordingShell& shell() const { return shell_; }
    const RecordingAudio& audio() const { return audio_; }

    /// Runs frames, 60 a second. Requests in flight finish before the clock moves on.
    void wait(Millis time);

    /// Frames are not drawn until somebody wants to see one. Only for the pixels in memory.
    const Offscreen& draw();

private:
    void finishRequests();

    Deployment deployment_;
    VirtualClock clock_;
    Offscreen screen_;
    bool drawsInMemory_;
    std::unique_ptr<Http> realHttp_;
    Disk realDisk_;
    RecordingAudio audio_;
    RecordingShell shell_;
    Platform platform_;
    std::unique_ptr<Application> application_;
};

}  // namespace quibbix
