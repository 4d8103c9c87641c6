/*
 * A clock, a shell and an audio output that work in memory alone. The clock starts at zero and
 * moves only through `advance`; the shell and the audio keep what they are told in public fields,
 * to be read afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/clock.h"
#include "platform/system/shell.h"

namespace quibbix {

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t epochAtLaunch) : epochAtLaunch_(epochAtLaunch) {}

    void advance(Millis by) { now_ += by; }

    Millis now() const override { return now_; }
    // Counts whole seconds: 1999 ms after the launch adds 1 to the launch epoch.
    std::int64_t epochSeconds() const override { return epochAtLaunch_ + now_ / 1s; }
    // This is virtual time too, so work done between two calls of `advance` measures as 0 seconds.
    double processorSeconds() const override { return std::chrono::duration<double>(now_).count(); }

private:
    std::int64_t epochAtLaunch_;
    Millis now_{};
};

struct RecordingShell final : Shell {
    // Reports success whatever the URL, so callers go on as if the link had opened.
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void setBadge(int count) override { badge = count; }
    std::string clipboard() override { return copied; }
    void setClipboard(const std::string& text) override { copied = text; }

    std::vector<std::string> opened;
    int badge = 0;
    std::string copied;
};

struct RecordingAudio final : Audio {
    void setMasterVolume(float volume) override { masterVolume = volume; }
    void load(std::string_view /*path*/) override {}
    void play(std::string_view path, const PlayOptions& /*options*/) override { played.emplace_back(path); }
    void stop(std::string_view path) override { stopped.emplace_back(path); }
    void release(std::string_view /*path*/) override {}

    float masterVolume = 1;
    std::vector<std::string> played;
    std::vector<std::string> stopped;
};

}  // namespace quibbix
