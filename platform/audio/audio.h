#pragma once

#include <optional>
#include <string_view>

#include "platform/core/clock.h"

namespace quibbix {

struct PlayOptions {
    bool loop = false;
    Millis fadeIn{};
    std::optional<Millis> limit;
    std::optional<int> channel;  ///< Any free one, unless given.
};

/// Sounds go by their path in the resource folder. They mix with those of other apps.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void setMasterVolume(float volume) = 0;
    /// Decodes a sound ahead of its first play.
    virtual void load(std::string_view path) = 0;
    virtual void play(std::string_view path, const PlayOptions& options) = 0;
    virtual void stop(std::string_view path) = 0;
    virtual void release(std::string_view path) = 0;
};

}  // namespace quibbix
