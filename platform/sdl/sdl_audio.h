#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/audio.h"

namespace quibbix {

/// Plays on silently where there is no sound device.
std::unique_ptr<Audio> makeSdlAudio(std::filesystem::path resources);

}  // namespace quibbix
