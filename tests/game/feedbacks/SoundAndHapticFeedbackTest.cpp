/*
 * Checks what sound and haptic feedbacks do when a sequence plays them, and how the player's two
 * settings switches hold them back. Sounds are followed through the audio sources they use: a
 * cached one, a pool, a temporary one, or those of an event player. Haptics are followed through a
 * recording service that keeps each request, so a test can read back kinds, order and values. The
 * switches sit in the player data and the flag for a running continuous haptic is static, so setup
 * puts both in a known state before each fixture test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundEventPlayer.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/haptics/RecordingHaptics.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/local/PlayerData.h"
#include "game/feedbacks/TarnelFeedbackHaptics.h"
#include "game/feedbacks/TarnelFeedbackSound.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Feedbacks::TarnelFeedbackHaptics;
using Tarnel::Feedbacks::TarnelFeedbackSound;
using Methods = TarnelFeedbackHaptics::HapticMethods;

class SoundAndHapticFeedbackTest : public ::testing::Test {
public:
    SoundAndHapticFeedbackTest() {
        // Comes before the switches are set, as Switches() reads through the PlayerData instance.
        Tarnel::Core::Utilities::AssetFolder::LoadAll();
        Switches().m_IsSoundOn = true;
        Switches().m_IsHapticOn = true;
        clip.m_Length = 0.5f;
        // A static flag shared by the haptic steps; left set by an earlier test, it would carry
        // over into this one.
        TarnelFeedbackHaptics::ContinuousPlaying = false;
    }
    // Static and public, so the switch test below can use it without the fixture.
    static Tarnel::Data::Local::SettingsData& Switches() {
        return Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_Settings;
    }
    // The cast is unchecked and relies on the test world's haptics service being the recording
    // one.
    Engine::RecordingHaptics& Recorded() { return static_cast<Engine::RecordingHaptics&>(world.Runtime().GetHaptics()); }
    // Reduces the records to their kinds, oldest first, so a whole run can be compared in one go.
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const auto& record : Recorded().Records()) kinds.push_back(record.kind);
        return kinds;
    }
    TarnelFeedbackSound& AddSound(TarnelFeedbackSound::PlayMethods method) {
        auto& step = sequence.AddFeedback<TarnelFeedbackSound>();
        step.Sfx = clip;
        step.PlayMethod = method;
        return step;
    }
    TarnelFeedbackHaptics& AddHaptic(Methods method) {
        auto& step = sequence.AddFeedback<TarnelFeedbackHaptics>();
        step.HapticMethod = method;
        return step;
    }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    Engine::AudioClip clip{"TestClip"};
    Engine::SceneObject& host = world.Create("host");
    Engine::FeedbackSequence& sequence = host.AddComponent<Engine::FeedbackSequence>();
};

// Each switch silences only its own kind of feedback.
TEST(SoundAndHapticSwitches, EachSwitchSilencesOnlyItsOwnKind) {
    Engine::AudioClip clip{"TestClip"};
    clip.m_Length = 0.5f;
    struct Case {
        bool soundOn, hapticsOn;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("sound ") + (c.soundOn ? "on" : "off") + ", haptics " + (c.hapticsOn ? "on" : "off"));
        // A new world per combination, so neither a playing source nor an earlier record can pass
        // for the result of this case.
        Testing::TestWorld fresh{std::filesystem::path(MR_CONTENT_DIR)};
        Tarnel::Core::Utilities::AssetFolder::LoadAll();
        SoundAndHapticFeedbackTest::Switches().m_IsSoundOn = c.soundOn;
        SoundAndHapticFeedbackTest::Switches().m_IsHapticOn = c.hapticsOn;
        auto& sequence = fresh.Create("host").AddComponent<Engine::FeedbackSequence>();
        auto& sound = sequence.AddFeedback<TarnelFeedbackSound>();
        sound.Sfx = clip;
        sound.PlayMethod = TarnelFeedbackSound::PlayMethods::Cached;
        sequence.AddFeedback<TarnelFeedbackHaptics>().HapticType = Engine::HapticType::HeavyImpact;
        sequence.Play();
        // The cached source exists even with the sound off; the switch only decides whether it
        // plays.
        ASSERT_TRUE(sound.CachedAudioSource);
        EXPECT_EQ(sound.CachedAudioSource->IsPlaying(), c.soundOn);
        auto& haptics = static_cast<Engine::RecordingHaptics&>(fresh.Runtime().GetHaptics());
        EXPECT_EQ(haptics.Records().size(), c.hapticsOn ? 1u : 0u);
    }
}

TEST_F(SoundAndHapticFeedbackTest, WithTheSoundSwitchOffAStopLeavesThePlayingSourceAlone) {
    auto& sound = AddSound(TarnelFeedbackSound::PlayMethods::Cached);
    sequence.Play();
    ASSERT_TRUE(sound.CachedAudioSource->IsPlaying());
    Switches().m_IsSoundOn = false;
    // With the switch off, Stop is passed over just as Play is, so the sound runs on until the
    // switch is back on and Stop is called again.
    sequence.Stop();
    EXPECT_TRUE(sound.CachedAudioSource->IsPlaying());
    Switches().m_IsSoundOn = true;
    sequence.Stop();
    EXPECT_FALSE(sound.CachedAudioSource->IsPlaying());
}

TEST_F(SoundAndHapticFeedbackTest, APoolWithEverySourceBusyDropsTheSound) {
    auto& sound = AddSound(TarnelFeedbackSound::PlayMethods::Pool);
    // Initialise builds the pool, so the size has to be set before it.
    sound.PoolSize = 2;
    sequence.Initialise();
    ASSERT_EQ(sound.Pool.size(), 2u);
    EXPECT_EQ(sound.Pool[1]->ObjectName(), "PooledAudioSource1");
    sequence.Play();
    sequence.Play();
    EXPECT_TRUE(sound.Pool[0]->IsPlaying());
    EXPECT_TRUE(sound.Pool[1]->IsPlaying());
    EXPECT_EQ(sound.TempAudioSource, sound.Pool[1]);
    // Both clips last 0.5 s and no frame has passed, so neither source is free.
    sequence.Play();  // nothing free: dropped, and the last used stays the second
    EXPECT_EQ(sound.TempAudioSource, sound.Pool[1]);
    // 30 frames of 0.02 s make 0.6 s.
    world.Frames(30);  // past the clip's 0.5 s: both free again
    EXPECT_FALSE(sound.Pool[0]->IsPlaying());
    sequence.Play();
    EXPECT_EQ(sound.TempAudioSource, sound.Pool[0]);
}

TEST_F(SoundAndHapticFeedbackTest, EventAndOnDemandSoundsAndTheirVolumeAndPitch) {
    // The player has to be there before the sequence plays, to take up the event. The test's own
    // subscriber hears the same event and records it.
    world.Create("SoundEvents").AddComponent<Engine::SoundEventPlayer>();
    std::vector<Engine::SoundEvent> heard;
    world.Runtime().GetSoundEvents().Subscribe([&](const Engine::SoundEvent& e) { heard.push_back(e); });
    auto& event = AddSound(TarnelFeedbackSound::PlayMethods::Event);
    // Equal limits leave the random choice a single outcome, so the volume can be predicted: 0.5
    // times the intensity of 0.5 gives 0.25.
    event.MinVolume = event.MaxVolume = 0.5f;
    event.MinPitch = event.MaxPitch = 1.5f;
    sequence.Play({1.0f, 2.0f, 3.0f}, 0.5f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].volume, 0.25f);  // times the play intensity
    EXPECT_FLOAT_EQ(heard[0].pitch, 1.5f);
    EXPECT_EQ(heard[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
    auto* player = world.World().FindFirst<Engine::SoundEventPlayer>();
    ASSERT_EQ(player->m_Sources.size(), 8u);
    // One event occupies one of the player's eight sources, starting with the first.
    EXPECT_TRUE(player->m_Sources[0]->IsPlaying());
    EXPECT_FALSE(player->m_Sources[1]->IsPlaying());

    // Played backwards, the pitch is negated and the clip starts at its end.
    Engine::FeedbackSequence& backwards = world.Create("back").AddComponent<Engine::FeedbackSequence>();
    backwards.m_Direction = Engine::FeedbackDirection::Backwards;
    auto& onDemand = backwards.AddFeedback<TarnelFeedbackSound>();
    onDemand.Sfx = clip;
    onDemand.PlayMethod = TarnelFeedbackSound::PlayMethods::OnDemand;
    onDemand.m_ConstantIntensity = true;
    backwards.Play({0.0f, 0.0f, 0.0f}, 0.1f);
    Engine::AudioSource* temp = onDemand.TempAudioSource.Get();
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->ObjectName(), "TempAudio");
    EXPECT_FLOAT_EQ(temp->m_Pitch, -1.0f);
    EXPECT_FLOAT_EQ(temp->m_Volume, 1.0f);  // constant intensity ignores the 0.1
    EXPECT_FLOAT_EQ(temp->Time(), 0.5f);
    // 26 frames make 0.52 s, just past the clip's 0.5 s. The raw pointer temp is of no use from
    // here on, so the handle is asked again, and it reads null once the object is gone.
    world.Frames(26);  // the object goes once the clip has played
    EXPECT_EQ(onDemand.TempAudioSource.Get(), nullptr);
}

TEST_F(SoundAndHapticFeedbackTest, RandomClipsAndDuration) {
    Engine::AudioClip longer{"Longer"};
    longer.m_Length = 2.0f;
    auto& sound = AddSound(TarnelFeedbackSound::PlayMethods::Cached);
    sound.Sfx = {};
    EXPECT_EQ(sound.Duration(), 0.0f);
    sequence.Play();  // no clip at all: nothing, no crash
    EXPECT_FALSE(sound.CachedAudioSource->IsPlaying());
    sound.RandomSfx = {Engine::Handle<Engine::AudioClip>(clip), Engine::Handle<Engine::AudioClip>(longer)};
    // Before a clip has been picked, the duration is that of the longer candidate, 2.0 s against
    // 0.5 s.
    EXPECT_EQ(sound.Duration(), 2.0f);
    sequence.Play();
    EXPECT_TRUE(sound.RandomClip == &clip || sound.RandomClip == &longer);
    // Once a clip is picked, SfxDuration follows that clip, whichever of the two it was.
    EXPECT_EQ(sound.SfxDuration, sound.RandomClip->m_Length);
    sound.Sfx = clip;
    // A clip set in Sfx takes precedence, although the random list is still filled.
    EXPECT_EQ(sound.Duration(), 0.5f);
}

// What each method asks of the haptics service.
TEST_F(SoundAndHapticFeedbackTest, EachHapticMethodMakesItsRequest) {
    struct Case {
        Methods method;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {Methods::NativePreset, {"preset"}},         {Methods::Transient, {"transient"}},
        {Methods::AdvancedPattern, {"pattern"}},     {Methods::AdvancedTransient, {"transient"}},
        {Methods::AdvancedContinuous, {}},           {Methods::Stop, {}},  // nothing playing: nothing to stop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        // The cases share one world, so the records of the previous case have to go first.
        Recorded().Clear();
        Engine::FeedbackSequence& one = world.Create("one").AddComponent<Engine::FeedbackSequence>();
        auto& step = one.AddFeedback<TarnelFeedbackHaptics>();
        step.HapticMethod = c.method;
        step.HapticType = Engine::HapticType::Warning;
        step.ATRumbleIntensity = 0.3f;
        step.ATRumbleControllerID = 2;
        step.RumbleWaveFormFile.m_Durations = {0.1f, 0.2f};
        // Zero still asks for a repeating pattern, as the record below shows; it does not switch
        // repeating off.
        step.RumbleRepeat = 0;
        one.Play();
        EXPECT_EQ(Kinds(), c.kinds);
        // Methods that make no request leave no record, and front() needs at least one.
        if (c.kinds.empty()) continue;
        const auto& record = Recorded().Records().front();
        if (c.method == Methods::NativePreset) {
            EXPECT_EQ(record.type, Engine::HapticType::Warning);
        }
        if (c.method == Methods::AdvancedTransient) {
            EXPECT_FLOAT_EQ(record.intensity, 0.3f);
            EXPECT_EQ(record.controllerId, 2);
        }
        if (c.method == Methods::AdvancedPattern) {
            // The pattern's length is the sum of its durations, 0.1 + 0.2.
            EXPECT_FLOAT_EQ(record.seconds, 0.3f);
            EXPECT_TRUE(record.repeat);
        }
    }
}

TEST_F(SoundAndHapticFeedbackTest, AContinuousHapticFollowsItsCurvesAndStopsAfterItsDuration) {
    auto& step = AddHaptic(Methods::Continuous);
    step.ContinuousDuration = 0.1f;  // five frames of 0.02 s
    step.InitialContinuousIntensity = 0.2f;
    step.ContinuousIntensityCurve = Engine::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    sequence.Play();
    EXPECT_TRUE(TarnelFeedbackHaptics::ContinuousPlaying);
    // Ten frames are 0.2 s, twice the duration, so the routine has ended and cleared the flag by
    // itself.
    world.Frames(10);
    EXPECT_FALSE(TarnelFeedbackHaptics::ContinuousPlaying);
    const auto kinds = Kinds();
    // One opening request, at least one update and the closing stop.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), "continuous");
    EXPECT_EQ(kinds.back(), "stop");
    // The opening request carries the initial intensity; the curve only shapes the updates after
    // it.
    EXPECT_FLOAT_EQ(Recorded().Records().front().intensity, 0.2f);
    EXPECT_FLOAT_EQ(Recorded().Records().front().seconds, 0.1f);
    // The updates climb the intensity curve with the elapsed time.
    float last = -1.0f;
    for (const auto& record : Recorded().Records())
        if (record.kind == "update") {
            // Starting last at -1 lets the first update pass even at intensity 0.
            EXPECT_GT(record.intensity, last);
            last = record.intensity;
        }
    // One frame is 0.02 / 0.1 = 0.2 of the curve, so the last update may fall that far short of
    // its end value of 1.
    EXPECT_NEAR(last, 1.0f, 0.21f);

    // A stop step ends a running one at once.
    Recorded().Clear();
    sequence.Play();
    Engine::FeedbackSequence& stopper = world.Create("stopper").AddComponent<Engine::FeedbackSequence>();
    stopper.AddFeedback<TarnelFeedbackHaptics>().HapticMethod = Methods::Stop;
    // Lets the continuous routine run for a frame, so the stop meets one already under way.
    world.Frames(1);
    stopper.Play();
    // The stop step sits in another sequence on another object; it reaches the running haptic
    // through the shared static flag.
    EXPECT_FALSE(TarnelFeedbackHaptics::ContinuousPlaying);
    EXPECT_EQ(Kinds().back(), "stop");
    // Longer than the 0.1 s duration, so the stopped routine has had time to notice and finish.
    world.Frames(10);
    EXPECT_EQ(Kinds().back(), "stop");  // the routine ended without another request
}

TEST(RecordingHaptics, KeepsTheLatestRecordsAndCountsThemAll) {
    Engine::RecordingHaptics haptics;
    // Five requests more than the recorder keeps. With the preset after them, Count() reaches the
    // limit plus 6 while the list stays at the limit, having dropped its oldest entries.
    for (std::size_t i = 0; i < Engine::RecordingHaptics::kMaxRecords + 5; ++i) haptics.Transient(0.5f, 0.5f, true, 0);
    haptics.Preset(Engine::HapticType::Failure, false, 1);
    EXPECT_EQ(haptics.Count(), Engine::RecordingHaptics::kMaxRecords + 6);
    EXPECT_EQ(haptics.Records().size(), Engine::RecordingHaptics::kMaxRecords);
    EXPECT_EQ(haptics.Records().back().kind, "preset");
    EXPECT_FALSE(haptics.Records().back().allowRumble);
}

}  // namespace
