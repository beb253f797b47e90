#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/data/AssetLibrary.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

// Every clip the game ships names a sound file the sound device plays, and its length (what the
// feedback sequences time themselves by) is the file's. On SDL's silent device: tests have no
// sound card.
TEST(ShippedSounds, EveryClipPlaysOnTheSoundDeviceAndIsAsLongAsItsFile) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Testing::DriverAllocations driverAllocations;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    ASSERT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets/Audio"));
    const auto sounds = std::filesystem::path(MR_CONTENT_DIR) / "sounds";
    Engine::MixerAudioBackend backend(sounds);
    const auto clips = world.Runtime().GetAssets().FindAll<Engine::AudioClip>();
    ASSERT_FALSE(clips.empty());
    for (const Engine::AudioClip* clip : clips) {
        SCOPED_TRACE(clip->m_File);
        const auto voice = backend.Start(*clip, 0.0f, 0.5f, 1.0f, false);
        EXPECT_TRUE(backend.IsSounding(voice));
        backend.Stop(voice);
        // Mono 16-bit at 22,050 Hz after a 44-byte header.
        const auto bytes = std::filesystem::file_size(sounds / clip->m_File);
        EXPECT_NEAR(clip->m_Length, static_cast<double>(bytes - 44) / 2.0 / 22050.0, 1e-4);
    }
}

}  // namespace
