/*
 * Runs the SDL audio against chosen drivers and asks SDL_mixer itself what is playing, or counts
 * the lines logged to stderr.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/sdl/sdl_audio.h"
#include "platform/system/deployment.h"

namespace quibbix {
namespace {

constexpr std::string_view ticking = "sounds/clock.mp3";
constexpr std::string_view fanfare = "sounds/goal.mp3";

std::unique_ptr<Audio> audioThrough(const char* driver) {
    // SDL reads this variable when it opens its audio, so it has to be set first. The dummy driver
    // plays without a sound card.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return makeSdlAudio(installedResources());
}

TEST(Audio, AReleasedSoundPlaysOnUntilItIsStopped) {
    const auto audio = audioThrough("dummy");
    audio->setMasterVolume(0.5F);
    // Zero means that no device is open yet: setting the volume does not open one, and the volume
    // must still hold once playing does.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);

    audio->play(ticking, {.loop = true, .fadeIn = 100ms, .channel = 5});
    audio->play(fanfare, {.loop = true});
    audio->release(ticking);
    // An argument of -1 asks for the volume without changing it. Half of 128 is 64.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(5), 1);
    audio->stop(ticking);
    EXPECT_EQ(Mix_Playing(5), 0);
    // With -1 the playing channels are counted. The looping fanfare is the one left.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(Audio, WhatCannotBePlayedIsLoggedOnce) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"dummy", "sounds/none.mp3"}, {"dummy", "deployment.json"}, {"no such device", ticking}};
    for (const auto& [driver, sound] : cases) {
        const auto audio = audioThrough(driver);
        // The capture spans all four calls, so a failure reported by load must not be reported
        // again by play.
        testing::internal::CaptureStderr();
        audio->load(sound);
        audio->release(sound);
        audio->play(sound, {});
        audio->stop(sound);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << sound;
    }
}

}  // namespace
}  // namespace quibbix
