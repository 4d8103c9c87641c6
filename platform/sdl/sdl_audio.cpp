/*
 * Plays sound files through SDL_mixer, opening the device at first use and closing it from a
 * background thread after a quiet spell. Loading and playing both pass through open() and then
 * decoded(), which keeps each sound under its path. One mutex guards what callers and the closing
 * thread share. A device that fails to open is not tried again, and later calls stay silent.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/log.h"
#include "platform/system/late_library.h"

namespace quibbix {
namespace {

constexpr const char* mixer = "libSDL2_mixer-2.0.so.0";
QUIBBIX_LOAD_ON_CALL(mixer, Mix_AllocateChannels);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_CloseAudio);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_FadeInChannelTimed);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_FreeChunk);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_HaltChannel);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_LoadWAV);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_MasterVolume);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_OpenAudioDevice);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_PlayChannelTimed);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_Playing);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_Quit);
QUIBBIX_LOAD_ON_CALL(mixer, Mix_Volume);

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 512;
constexpr int channelCount = 32;
constexpr Millis lingerTime = 20s;

class SdlAudio final : public Audio {
public:
    explicit SdlAudio(std::filesystem::path resources) : resources_(std::move(resources)) {}

    ~SdlAudio() override {
        // Assigning an empty jthread requests a stop and joins. The mutex must not be held here,
        // because the thread needs it to wake up and leave. It leaves without closing the device,
        // hence the check that follows.
        closer_ = {};
        if (state_ == State::Open) close();
        // The chunks must be freed before the mixer is shut down.
        sounds_.clear();
        if (!started_) return;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void setMasterVolume(float volume) override {
        const std::scoped_lock lock(mutex_);
        // Kept even while the device is closed, since open() applies it. A volume of 0.5 becomes
        // 64 of 128.
        masterVolume_ = static_cast<int>(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME);
        if (state_ == State::Open) Mix_MasterVolume(masterVolume_);
    }

    void load(std::string_view path) override {
        const std::scoped_lock lock(mutex_);
        if (!sounds_.contains(path) && open()) decoded(path);
    }

    void play(std::string_view path, const PlayOptions& options) override {
        const std::scoped_lock lock(mutex_);
        const Sound sound = open() ? decoded(path) : nullptr;
        if (!sound) return;
        const int wanted = options.channel.value_or(-1);
        const int loops = options.loop ? -1 : 0;
        // At least 1 ms, because the mixer takes 0 for no limit at all.
        const int limit = options.limit ? static_cast<int>(std::max(*options.limit, 1ms).count()) : -1;
        const int fade = static_cast<int>(options.fadeIn.count());
        // A fade that was cut short leaves its channel half turned down.
        Mix_Volume(-1, MIX_MAX_VOLUME);
        // A wanted channel of -1 means any free one. If none is free the result is negative, and
        // the sound is skipped.
        const int channel = fade > 0 ? Mix_FadeInChannelTimed(wanted, sound.get(), loops, fade, limit)
                                     : Mix_PlayChannelTimed(wanted, sound.get(), loops, limit);
        if (channel >= 0) channels_[channel] = {std::string(path), sound};
    }

    void stop(std::string_view path) override {
        const std::scoped_lock lock(mutex_);
        // Entries outlive their sounds until the channel is reused or the device closes, so this
        // may halt a channel that is already idle, which changes nothing.
        for (const auto& [channel, played] : channels_) {
            if (played.path == path) Mix_HaltChannel(channel);
        }
    }

    void release(std::string_view path) override {
        const std::scoped_lock lock(mutex_);
        // A sound that would not load stays on the list, so that it is logged only once.
        std::erase_if(sounds_, [path](const auto& entry) { return entry.first == path && entry.second; });
    }

private:
    using Sound = std::shared_ptr<Mix_Chunk>;

    /// A channel holds on to its sound, so that one released in mid-play rings out.
    struct Played {
        std::string path;
        Sound sound;
    };

    enum class State { Closed, Open, Absent };

    // The caller holds the mutex. Each call also counts as a use, which puts off the closing.
    bool open() {
        usedLately_ = true;
        if (state_ != State::Closed) return state_ == State::Open;
        started_ = started_ || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Always the same format, so that decoded sounds outlast the device.
        if (!started_ || Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) != 0) {
            logLine("no sound: {}", SDL_GetError());
            state_ = State::Absent;
            return false;
        }
        Mix_AllocateChannels(channelCount);
        Mix_MasterVolume(masterVolume_);
        state_ = State::Open;
        // After an earlier closing this joins the old thread. That cannot deadlock: the old thread
        // closed the device under the mutex held here, so it has already let go of it. The new one
        // waits until the caller releases the mutex.
        closer_ = std::jthread([this](const std::stop_token& stop) { closeWhenQuiet(stop); });
        return true;
    }

    /// An open device mixes silence a hundred times a second.
    void closeWhenQuiet(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        std::condition_variable_any sleep;
        // Closes only after a full interval without use, and with nothing playing. With checks at
        // 0, 20 and 40 seconds, a short sound at 5 is noticed at 20, and the device closes at 40.
        while (std::exchange(usedLately_, false) || Mix_Playing(-1) > 0) {
            // The mutex is free during the wait. The predicate is always false, so only the
            // timeout or a stop request ends it.
            sleep.wait_for(lock, stop, lingerTime, [] { return false; });
            if (stop.stop_requested()) return;
        }
        close();
    }

    void close() {
        Mix_CloseAudio();
        channels_.clear();
        state_ = State::Closed;
    }

    Sound decoded(std::string_view path) {
        // The entry goes in empty before loading, so a failure leaves a null that later calls
        // return without reading the file again.
        const auto [entry, isNew] = sounds_.try_emplace(std::string(path));
        if (!isNew) return entry->second;
        if (Mix_Chunk* const chunk = Mix_LoadWAV((resources_ / path).c_str())) {
            entry->second = Sound(chunk, Mix_FreeChunk);
        } else {
            logLine("cannot load the sound {}: {}", path, SDL_GetError());
        }
        return entry->second;
    }

    std::filesystem::path resources_;
    std::mutex mutex_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::map<int, Played> channels_;
    State state_ = State::Closed;
    int masterVolume_ = MIX_MAX_VOLUME;
    bool started_ = false;
    bool usedLately_ = false;
    std::jthread closer_;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio(std::filesystem::path resources) {
    return std::make_unique<SdlAudio>(std::move(resources));
}

}  // namespace quibbix
