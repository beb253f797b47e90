/*
 * Runs the real mixer backend on SDL's dummy audio driver and checks which voices sound and at
 * what level. The fixture writes a short WAV file into a temporary folder, points a clip at it and
 * gives the runtime a backend that loads from that folder. Most tests call the backend directly
 * with a clip, start time, gain, pitch and loop flag; the last goes through an audio source to
 * show that the two work together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

using Engine::AudioClip;
using Engine::MixerAudioBackend;

// One second of a quiet tone, 16-bit mono.
void WriteTone(const std::filesystem::path& path) {
    constexpr std::uint32_t kRate = 22050;
    std::vector<std::int16_t> samples(kRate);
    // The peak of 3000 is about a tenth of the 16-bit range, and 0.1 radians per sample at 22050
    // Hz gives a tone near 351 Hz.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(3000.0 * std::sin(static_cast<double>(i) * 0.1));
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // Bytes per second, then bytes per frame: one channel of two-byte samples.
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// SDL's silent device: the mixer runs as on a real one, with nothing to hear.
class MixerAudioBackendTest : public testing::Test {
protected:
    // The driver variable must be set before the backend is built, because SDL reads it when audio
    // starts up. The tone file is also written first, so it exists before any voice asks for it.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteTone(folder / "tone.wav");
        tone.m_File = "tone.wav";
        tone.m_Length = 1.0f;
        auto owned = std::make_unique<MixerAudioBackend>(folder.Path());
        backend = owned.get();
        world.Runtime().SetAudioBackend(std::move(owned));
    }

    // Members are destroyed in reverse order, so the world goes before the folder its backend
    // reads from, and this one goes last.
    Testing::DriverAllocations driverAllocations;
    Testing::TempFolder folder;
    Testing::TestWorld world;
    MixerAudioBackend* backend = nullptr;
    AudioClip tone{"Tone"};
};

TEST_F(MixerAudioBackendTest, SourcesSoundAtTheirLevelThroughTheMastersDecibels) {
    struct Case {
        float masterDecibels;
        float level;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-80.0f, 0.0f}}) {
        SCOPED_TRACE(c.masterDecibels);
        Engine::AudioMixer master{"Master"};
        master.m_ExposedParameters = {{"mastervol", c.masterDecibels}};
        auto& source = world.Create("Speaker").AddComponent<Engine::AudioSource>();
        source.m_PlayOnAwake = false;
        source.m_Clip = &tone;
        source.m_Output = &master;
        // The source is never played; it only supplies the gain, which already includes the
        // master's decibels, so -6.0206 dB arrives here as 0.5.
        const auto voice = backend->Start(tone, 0.0f, source.Gain(), 1.0f, false);
        // This holds for the -80 dB case too: a voice at level 0 still counts as sounding until it
        // is stopped.
        EXPECT_TRUE(backend->IsSounding(voice));
        EXPECT_NEAR(backend->LevelOf(voice), c.level, 0.01f);
        backend->Stop(voice);
        EXPECT_FALSE(backend->IsSounding(voice));
    }
}

TEST_F(MixerAudioBackendTest, LevelChangesReachThePlayingVoice) {
    // Looping keeps the voice from running out while its level is changed.
    const auto voice = backend->Start(tone, 0.25f, 1.0f, 1.0f, true);
    ASSERT_TRUE(backend->IsSounding(voice)) << "a voice may start part way into its clip";
    backend->Update(voice, 0.25f, 1.0f);
    EXPECT_NEAR(backend->LevelOf(voice), 0.25f, 0.01f);
}

TEST_F(MixerAudioBackendTest, AClipThatCannotBeReadIsReportedOnceAndSilent) {
    AudioClip missing{"Missing"};
    missing.m_File = "nowhere.wav";
    const auto first = backend->Start(missing, 0.0f, 1.0f, 1.0f, false);
    const auto second = backend->Start(missing, 0.0f, 1.0f, 1.0f, false);
    // A failed start still hands out a fresh voice number, so callers need no special case for it.
    EXPECT_NE(first, second);
    EXPECT_FALSE(backend->IsSounding(first));
    int reports = 0;
    // Each matching line adds 1, so two failed starts of the same file must leave a single report.
    for (const std::string& line : world.LogLines()) reports += line.find("nowhere.wav") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(world.Logged("'Missing'"));
}

TEST_F(MixerAudioBackendTest, AnAudioSourcePlaysAndStopsItsVoice) {
    auto& source = world.Create("Speaker").AddComponent<Engine::AudioSource>();
    source.m_PlayOnAwake = false;
    source.m_Clip = &tone;
    source.m_Volume = 0.5f;
    source.Play();
    // Voices are numbered from 1 in the order they start.
    EXPECT_TRUE(backend->IsSounding(1));
    // With no output mixer set, the level is the source's own volume.
    EXPECT_NEAR(backend->LevelOf(1), 0.5f, 0.01f);
    source.Stop();
    EXPECT_FALSE(backend->IsSounding(1));
}

}  // namespace
