/*
 * Drives audio sources frame by frame and checks both what they report and what they ask of the
 * audio device. A recording backend stands in for the device: sources start, update and stop
 * voices on it, and the tests read the recorded gains and playing flags. The fixture hands that
 * backend to the runtime before any source exists and keeps a raw pointer for the checks. Since
 * the backend keeps no time, a clip can only end because its source asks for the stop.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

namespace {

using Engine::AudioBackend;
using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSource;

// Remembers the voices the sources asked for.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct VoiceState {
        float gain;
        bool playing;
    };
    std::map<Voice, VoiceState> voices;

    // Voices are numbered from 1 in start order, which lets a test look up its first voice as 1.
    // The clip, start time, pitch and loop flag are ignored.
    Voice Start(const AudioClip&, float, float gain, float, bool) override {
        voices[++m_last] = {gain, true};
        return m_last;
    }
    void Update(Voice voice, float gain, float) override { voices.at(voice).gain = gain; }
    // A stopped voice stays in the map, so its last state can still be read; an unknown voice
    // makes at() throw.
    void Stop(Voice voice) override { voices.at(voice).playing = false; }
    int Playing() const {
        int count = 0;
        for (const auto& [id, state] : voices) count += state.playing ? 1 : 0;
        return count;
    }

private:
    Voice m_last = 0;
};

// 0.1 s frames: a 1 s clip lasts ten of them.
class AudioSourceTest : public testing::Test {
protected:
    Testing::TestWorld world{0.1f};
    RecordingAudioBackend* device = nullptr;
    AudioClip clip{"Jingle"};

    void SetUp() override {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, which leaves the unique_ptr empty.
        device = backend.get();
        world.Runtime().SetAudioBackend(std::move(backend));
        clip.m_Length = 1.0f;
    }
    // The object is created dormant so that the clip, loop and play-on-awake fields are already
    // set when Awaken runs.
    AudioSource& MakeSource(bool loop, bool playOnAwake = true) {
        auto& object = world.World().CreateDormant("Speaker");
        auto& source = object.AddComponent<AudioSource>();
        source.m_Clip = &clip;
        source.m_Loop = loop;
        source.m_PlayOnAwake = playOnAwake;
        world.World().Awaken(object);
        return source;
    }
};

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLength) {
    AudioSource& source = MakeSource(false);
    ASSERT_TRUE(source.IsPlaying()) << "plays on awake";
    world.Frames(9);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.9f, 1e-4f);
    // Two frames take the clock to about 1.1, clearly past the 1 s length, so rounding in the
    // summed 0.1 s steps cannot decide the result.
    world.Frames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device->Playing(), 0) << "the device voice is stopped too";

    // Silent for a while, it keeps time again from its next play.
    world.Frames(3);
    source.Play();
    world.Frames(5);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    world.Frames(6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device->Playing(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    AudioSource& source = MakeSource(true);
    // 25 frames make 2.5 s, which is two full passes and 0.5 s into the third.
    world.Frames(25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    EXPECT_EQ(device->Playing(), 1);
}

TEST_F(AudioSourceTest, PitchSpeedsTheClockAndNegativePitchRunsBackFromTheEnd) {
    AudioSource& fast = MakeSource(false, false);
    fast.m_Pitch = 2.0f;
    fast.Play();
    // Six frames at pitch 2 advance 1.2 s, past the end; at normal pitch the clip would still be
    // at 0.6 s.
    world.Frames(6);
    EXPECT_FALSE(fast.IsPlaying());

    AudioSource& reversed = MakeSource(false, false);
    reversed.m_Pitch = -1.0f;
    // Playing backwards needs a start at the end: four frames go from 1.0 to 0.6, and seven more
    // pass zero, which ends the clip.
    reversed.SetTime(clip.m_Length);
    reversed.Play();
    world.Frames(4);
    EXPECT_NEAR(reversed.Time(), 0.6f, 1e-4f);
    world.Frames(7);
    EXPECT_FALSE(reversed.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopStopsAll) {
    AudioSource& source = MakeSource(true, false);
    AudioClip click{"Click"};
    click.m_Length = 0.2f;
    source.PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // The one-shot lasts 0.2 s, so 0.3 s is enough to finish it. Until then it alone makes the
    // source count as playing.
    world.Frames(3);
    EXPECT_FALSE(source.IsPlaying()) << "the one-shot ended";

    source.Play();
    source.PlayOneShot(click);
    EXPECT_EQ(device->Playing(), 2);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device->Playing(), 0);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
    AudioSource& source = MakeSource(true);
    world.Frames(3);
    source.GetSceneObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.GetSceneObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Enabling again restarts the clip from the beginning instead of resuming at 0.3 s.
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, MixerVolumeReachesTheDevice) {
    AudioMixer master{"Master"};
    master.m_ExposedParameters = {{"mastervol", 0.0f}};
    AudioMixer effects{"Effects"};
    effects.m_Output = &master;
    AudioSource& source = MakeSource(true, false);
    source.m_Output = &effects;
    source.m_Volume = 0.5f;
    source.Play();

    // The change is made on the outer mixer while the voice plays, so it has to pass through the
    // effects mixer and arrive with the next frame. The exact comparison with 0 needs true
    // silence, as 10^(-100 / 20) would leave 0.00001.
    master.SetFloat("mastervol", -100.0f);
    world.Frames(1);
    EXPECT_EQ(device->voices.at(1).gain, 0.0f);
    master.SetFloat("mastervol", -6.0f);
    world.Frames(1);
    // Source volume 0.5 times 10^(-6 / 20), or 0.50119, gives about 0.2506.
    EXPECT_NEAR(device->voices.at(1).gain, 0.5f * 0.50119f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipWarns) {
    AudioSource& source = MakeSource(false, false);
    source.m_Clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(world.Logged("audio source on 'Speaker' has no clip to play"));
}

}  // namespace
