/*
 * Checks when a FeedbackSequence starts, ends, stops and resets its steps, and what the concrete
 * steps do to their targets. Most tests use a fixture holding a world, a host with the sequence, a
 * target object and a journal. Steps are added first, then Play is called and the world is
 * advanced by a number of frames. Probe steps write their hooks to the journal with the frame
 * number, while real steps are judged by the target's state. Since a frame lasts 0.02 s, expected
 * frame numbers are times divided by 0.02.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/feedback/ColorFlashFeedback.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/ParticlesFeedback.h"
#include "engine/feedback/PositionFeedback.h"
#include "engine/feedback/ScaleFeedback.h"
#include "engine/feedback/SetActiveFeedback.h"
#include "engine/feedback/SoundFeedback.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// A step that lasts `duration` and writes down when its hooks ran, as the game's own steps would.
struct Probe : Feedback {
    // The name becomes the label that starts each journal entry. The journal is held by reference,
    // so several probes can write to one list and their relative order shows.
    Probe(std::vector<std::string>& into, std::string name, float delay, float seconds)
        : journal(into), duration(seconds) {
        m_Label = std::move(name);
        m_Delay = delay;
    }
    // Stretched by the step's time multiplier, so 0.5 s with a multiplier of 2 reports 1 s; the
    // delay is not part of it.
    float Duration() const override { return ApplyTimeMultiplier(duration); }

    std::vector<std::string>& journal;
    float duration;
    float intensity = 0.0f;

protected:
    // Builds entries such as "b play@5": label, hook, then the current frame count. The tests
    // compare these strings literally, so the format is part of their expectations.
    void Note(const std::string& what) {
        journal.push_back(m_Label + " " + what + "@" + std::to_string(Runtime::Get().GetTime().FrameCount()));
    }
    void OnInitialise(SceneObject&) override { Note("init"); }
    void OnPlay(const glm::vec3&, float k) override {
        intensity = k;
        Note("play");
    }
    void OnStop(const glm::vec3&, float) override { Note("stop"); }
    void OnReset() override { Note("reset"); }
};

class FeedbackSequenceTest : public ::testing::Test {
public:
    Testing::TestWorld world;  // 0.02 s frames
    // The members below are initialised from world, so world has to stay declared first.
    SceneObject& host = world.Create("host");
    FeedbackSequence& sequence = host.AddComponent<FeedbackSequence>();
    SceneObject& target = world.Create("target");
    std::vector<std::string> journal;

    Probe& AddProbe(const std::string& name, float delay, float duration = 0.0f) {
        return sequence.AddFeedback<Probe>(journal, name, delay, duration);
    }
    template <class T>
    T& AddStep(float duration) {
        // T must have m_Target, m_Duration and m_Ease. Linear easing keeps the expected values a
        // plain proportion of the elapsed time.
        T& step = sequence.AddFeedback<T>();
        step.m_Target = target;
        step.m_Duration = duration;
        step.m_Ease = Ease::Linear;
        return step;
    }
};

TEST(FeedbackSequence, TotalDurationIsTheLatestEndAmongActiveSteps) {
    struct Step {
        float delay, duration;
        // Defaults let a row give just delay and duration.
        bool active = true;
        float timeMultiplier = 1.0f;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float total;
    };
    // The total is the largest delay + duration * multiplier among active steps, with a negative
    // delay taken as 0: 1.5 + 0.1 = 1.6 beats 0 + 1, 1 + 0.5 * 2 = 2, and -1 with 0.25 gives 0.25.
    const Case cases[] = {
        {"empty", {}, 0.0f},
        {"instant steps", {{0, 0}, {0, 0}}, 0.0f},
        {"a late short step outlasts an early long one", {{0, 1}, {1.5f, 0.1f}}, 1.6f},
        {"inactive steps take no time", {{0, 0.5f}, {3, 3, false}}, 0.5f},
        {"the multiplier stretches durations, not delays", {{1, 0.5f, true, 2}}, 2.0f},
        {"negative delays count as none", {{-1, 0.25f}}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        FeedbackSequence& sequence = world.Create("s").AddComponent<FeedbackSequence>();
        std::vector<std::string> journal;
        for (const Step& s : c.steps) {
            Probe& probe = sequence.AddFeedback<Probe>(journal, "p", s.delay, s.duration);
            probe.m_Active = s.active;
            probe.m_TimeMultiplier = s.timeMultiplier;
        }
        EXPECT_FLOAT_EQ(sequence.TotalDuration(), c.total);
    }
}

TEST_F(FeedbackSequenceTest, StepsStartAtTheirDelaysAndTheSequencePlaysUntilTheTotalDuration) {
    AddProbe("a", 0.0f);
    AddProbe("b", 0.1f);
    AddProbe("c", 0.5f, 0.5f);
    // Inactive steps are still initialised, so "off" has an init entry below but no play entry.
    AddProbe("off", 0.0f).m_Active = false;
    sequence.Play();  // before frame 1: initialises, then plays "a" at once
    world.Frames(30);
    // The delays of 0.1 s and 0.5 s are 5 and 25 frames. "c" ends at 0.5 + 0.5 = 1 s, or frame 50,
    // so the sequence still plays at frame 49 although the last start is long past.
    EXPECT_EQ(journal, (std::vector<std::string>{"a init@0", "b init@0", "c init@0", "off init@0", "a play@0",
                                                 "b play@5", "c play@25"}));
    EXPECT_TRUE(sequence.IsPlaying());
    world.Frames(19);
    EXPECT_TRUE(sequence.IsPlaying());
    world.Frames(1);  // 1 s after the play
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(FeedbackSequenceTest, PlayedBackwardsTheTimelineIsMirrored) {
    sequence.m_Direction = FeedbackDirection::Backwards;
    AddProbe("first", 0.0f, 0.2f);
    AddProbe("last", 0.6f, 0.4f);  // total 1 s
    sequence.Play();
    world.Frames(50);
    // A mirrored step starts at total - (delay + duration). For "last" that is 1 - (0.6 + 0.4) =
    // 0, and for "first" 1 - (0 + 0.2) = 0.8 s, which is frame 40.
    EXPECT_EQ(journal, (std::vector<std::string>{"first init@0", "last init@0", "last play@0", "first play@40"}));
}

TEST_F(FeedbackSequenceTest, PlayingAgainRestartsTheTimeline) {
    AddProbe("late", 0.2f);
    sequence.Play();
    world.Frames(5);
    sequence.Play();
    world.Frames(20);
    // The first play would have started the step at frame 10. The second play, at frame 5, drops
    // that pending start and counts 10 frames anew, giving 15. Initialisation is not repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"late init@0", "late play@15"}));
}

TEST_F(FeedbackSequenceTest, IntensityReachesStepsUnlessTheyAskForAConstantOne) {
    Probe& scaled = AddProbe("scaled", 0.0f);
    Probe& constant = AddProbe("constant", 0.0f);
    constant.m_ConstantIntensity = true;
    // No frame is run before the checks: steps without a delay play inside Play itself.
    sequence.Play({0, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(scaled.intensity, 0.5f);
    EXPECT_FLOAT_EQ(constant.intensity, 1.0f);
}

TEST_F(FeedbackSequenceTest, StopHaltsPendingAndRunningSteps) {
    PositionFeedback& move = AddStep<PositionFeedback>(1.0f);
    move.m_From = {0, 0, 0};
    move.m_To = {10, 0, 0};
    AddProbe("late", 0.5f);
    sequence.Play();
    world.Frames(10);
    const float x = target.GetTransform().LocalPosition().x;
    // After 0.2 s of a 1 s move over 10 units, x is 2.
    EXPECT_NEAR(x, 2.0f, 1e-4f);

    sequence.Stop();
    world.Frames(60);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().x, x);
    EXPECT_FALSE(sequence.IsPlaying());
    // "late" was still waiting for its delay when the sequence stopped, yet its stop hook runs; it
    // has no play entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"late init@0", "late stop@10"}));
}

TEST_F(FeedbackSequenceTest, ResetRestoresWhatTheStepsChanged) {
    target.GetTransform().SetLocalPosition({1, 2, 3});
    target.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& shown = world.Create("shown");
    // Starts hidden, so that the step has a change to make and Reset has one to undo.
    shown.SetActive(false);
    PositionFeedback& move = AddStep<PositionFeedback>(0.2f);
    // With m_Relative left at its default the move is an offset: y goes from 2 to 2 + 5 = 7. The
    // scale step below instead goes to 4 itself, whatever the starting scale of 2.
    move.m_To = {0, 5, 0};
    ScaleFeedback& scale = AddStep<ScaleFeedback>(0.2f);
    scale.m_Mode = ScaleMode::ToScale;
    scale.m_Destination = {4, 4, 4};
    sequence.AddFeedback<SetActiveFeedback>().m_Target = shown;

    sequence.Play();
    // Twice the 0.2 s durations, so both animations have finished and Reset must still know the
    // values from before the play.
    world.Frames(20);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalScale().x, 4.0f);
    EXPECT_TRUE(shown.ActiveSelf());

    sequence.Reset();
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalScale().x, 2.0f);
    EXPECT_FALSE(shown.ActiveSelf());
}

TEST(FeedbackSequence, MovesReachTheirEndAtTheirDurationAndNotBefore) {
    struct Case {
        const char* name;
        FeedbackDirection direction;
        float timeMultiplier;
        int frames;  // until the end
        float endX;
    };
    // A 0.2 s move takes 10 frames, or 20 when stretched twice. Backwards it runs from m_To to
    // m_From and so ends at 0.
    const Case cases[] = {
        {"forwards", FeedbackDirection::Forwards, 1.0f, 10, 10.0f},
        {"backwards ends at the start", FeedbackDirection::Backwards, 1.0f, 10, 0.0f},
        {"stretched twice", FeedbackDirection::Forwards, 2.0f, 20, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld local;
        SceneObject& moved = local.Create("moved");
        FeedbackSequence& s = local.Create("s").AddComponent<FeedbackSequence>();
        s.m_Direction = c.direction;
        PositionFeedback& move = s.AddFeedback<PositionFeedback>();
        move.m_Target = moved;
        move.m_Duration = 0.2f;
        move.m_TimeMultiplier = c.timeMultiplier;
        // Makes m_From and m_To positions instead of offsets, so endX can be compared directly.
        move.m_Relative = false;
        move.m_From = {0, 0, 0};
        move.m_To = {10, 0, 0};
        s.Play();
        local.Frames(c.frames - 1);
        // One frame early the end must not be reached yet. The easing is left at its default, so
        // no exact value is expected here.
        EXPECT_NE(moved.GetTransform().LocalPosition().x, c.endX);
        local.Frames(1);
        EXPECT_FLOAT_EQ(moved.GetTransform().LocalPosition().x, c.endX);
    }
}

TEST_F(FeedbackSequenceTest, APunchSwellsAndSettlesBackEvenWhenRestarted) {
    ScaleFeedback& punch = AddStep<ScaleFeedback>(0.2f);
    punch.m_Punch = {1, 1, 1};
    sequence.Play();
    world.Frames(5);  // the top of the swell
    EXPECT_NEAR(target.GetTransform().LocalScale().x, 2.0f, 1e-4f);
    // Restarted at the top, where the scale is 2. Were that taken as the rest scale, the next top
    // would be 3 and the punch would settle at 2 instead of 1.
    sequence.Play();
    world.Frames(5);
    EXPECT_NEAR(target.GetTransform().LocalScale().x, 2.0f, 1e-4f) << "swells around the rest scale";
    world.Frames(5);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalScale().x, 1.0f);
}

// A hit flash jumps every renderer under the target to its colour and fades back to each one's
// own (the material's, or a property block's) over half its duration; a play before the whole
// duration is over changes nothing, so steady fire blinks; at its end each renderer's block is
// exactly what it was, also when it is cut short.
TEST_F(FeedbackSequenceTest, AFlashFadesBackToEachRenderersOwnColourAndLeavesTheBlocksAsTheyWere) {
    Material wood{"Wood"};
    wood.SetMainColor({0.6f, 0.4f, 0.2f, 1.0f});
    // Both renderers sit on children of the target and share one material, but just one has a
    // property block, which covers both sources of a renderer's own colour.
    Renderer& plain = world.Create("plain", &target.GetTransform()).AddComponent<Renderer>();
    plain.SetSharedMaterial(&wood);
    Renderer& tinted = world.Create("tinted", &target.GetTransform()).AddComponent<Renderer>();
    tinted.SetSharedMaterial(&wood);
    MaterialPropertyBlock tint;
    tint.SetColor(Material::kMainColor, {0.0f, 0.0f, 1.0f, 1.0f});
    // A property unrelated to the flash, which has to survive while the colour is overridden and
    // after the block is put back.
    tint.SetFloat("_Glow", 2.0f);
    tinted.SetPropertyBlock(tint);
    ColorFlashFeedback& flash = AddStep<ColorFlashFeedback>(0.2f);
    flash.m_Color = {1.0f, 0.0f, 0.0f, 1.0f};
    const auto shown = [](const Renderer& renderer) { return renderer.ShownProperties(0).GetColor(Material::kMainColor); };

    sequence.Play();
    EXPECT_FLOAT_EQ(shown(plain).r, 1.0f);
    EXPECT_FLOAT_EQ(shown(tinted).b, 0.0f);
    world.Frames(2);  // 0.04 s: four tenths of the way back
    // The fade takes half of 0.2 s, so 0.04 s is 0.4 of it. Green goes from 0 towards 0.4 and is
    // at 0.4 * 0.4 = 0.16; the tinted blue goes from 0 towards 1 and is at 0.4.
    EXPECT_NEAR(shown(plain).g, 0.16f, 1e-4f);
    EXPECT_NEAR(shown(tinted).b, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(tinted.ShownProperties(0).GetFloat("_Glow"), 2.0f);

    sequence.Play();
    EXPECT_NEAR(shown(plain).g, 0.16f, 1e-4f) << "not started again";
    world.Frames(3);  // half the duration: the own colours
    EXPECT_NEAR(shown(plain).g, 0.4f, 1e-4f);
    EXPECT_NEAR(shown(tinted).b, 1.0f, 1e-4f);
    // Ten frames since the first play complete the full 0.2 s. The step then ends: the plain
    // renderer loses its block and the tinted one has its own again.
    world.Frames(5);
    EXPECT_FALSE(plain.HasPropertyBlock());
    EXPECT_FLOAT_EQ(shown(tinted).b, 1.0f);
    EXPECT_FLOAT_EQ(tinted.ShownProperties(0).GetFloat("_Glow"), 2.0f);

    sequence.Play();
    EXPECT_FLOAT_EQ(shown(plain).r, 1.0f) << "a play after the end flashes again";
    sequence.Stop();
    EXPECT_FALSE(plain.HasPropertyBlock()) << "a flash cut short leaves no colour behind";
    // Stopping also ends the wait for the full duration, so this play flashes at once.
    sequence.Play();
    EXPECT_FLOAT_EQ(shown(plain).r, 1.0f);
}

TEST_F(FeedbackSequenceTest, ADestroyedTargetEndsARunningStepQuietly) {
    PositionFeedback& move = AddStep<PositionFeedback>(1.0f);
    ScaleFeedback& scale = AddStep<ScaleFeedback>(1.0f);
    SetActiveFeedback& show = sequence.AddFeedback<SetActiveFeedback>();
    show.m_Target = target;
    show.m_Delay = 0.5f;
    sequence.Play();
    world.Frames(5);
    // At frame 5 the move and the scale are running and the show step is still waiting for its 0.5
    // s delay, so the target disappears under both kinds.
    world.World().Destroy(target);
    world.Frames(60);
    // Resetting and replaying with the target gone must also pass without a log line or a routine
    // left running.
    sequence.Reset();
    sequence.Play();
    world.Frames(60);
    EXPECT_FALSE(move.HasRunningRoutines());
    EXPECT_FALSE(scale.HasRunningRoutines());
    EXPECT_TRUE(world.LogLines().empty());
}

TEST_F(FeedbackSequenceTest, AnInactiveSequencePlaysNothingAndDeactivatingOneHaltsIt) {
    PositionFeedback& move = AddStep<PositionFeedback>(1.0f);
    move.m_To = {10, 0, 0};
    AddProbe("late", 0.5f);
    host.SetActive(false);
    sequence.Play();
    world.Frames(60);
    EXPECT_EQ(target.GetTransform().LocalPosition().x, 0.0f);
    // Play on an inactive host does not even initialise the steps, which is why the init entry at
    // the end carries frame 60.
    EXPECT_TRUE(journal.empty());

    host.SetActive(true);
    sequence.Play();
    world.Frames(10);
    host.SetActive(false);
    const float x = target.GetTransform().LocalPosition().x;
    // Activating the host again does not resume the play: the target stays where it was, and
    // "late", due 25 frames after the play, never gets its entry.
    host.SetActive(true);
    world.Frames(60);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().x, x);
    EXPECT_FALSE(move.HasRunningRoutines());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(journal, (std::vector<std::string>{"late init@60"}));
}

TEST_F(FeedbackSequenceTest, SoundAndParticleStepsStartAndStopTheirComponents) {
    AudioClip clip;
    clip.m_Length = 0.5f;
    AudioSource& source = target.AddComponent<AudioSource>();
    // Neither component may start by itself, so that what plays below was started by the steps.
    source.m_PlayOnAwake = false;
    ParticleEmitter& emitter = target.AddComponent<ParticleEmitter>();
    emitter.m_PlayOnAwake = false;
    emitter.m_RateOverTime = 100.0f;

    SoundFeedback& sound = sequence.AddFeedback<SoundFeedback>();
    sound.m_Source = source;
    sound.m_Clip = clip;
    sound.m_Delay = 0.1f;
    sequence.AddFeedback<ParticlesFeedback>().m_Emitter = emitter;
    // The sound's 0.1 s delay plus the clip's 0.5 s outlasts the particle step, giving 0.6.
    EXPECT_FLOAT_EQ(sequence.TotalDuration(), 0.6f) << "a sound lasts as long as its clip";

    sequence.Play();
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_FALSE(source.IsPlaying());
    world.Frames(5);
    EXPECT_TRUE(source.IsPlaying());

    sequence.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_GT(emitter.ParticleCount(), 0u) << "stopped particles live out their lifetimes";
    sequence.Reset();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(FeedbackSequenceTest, AutoPlayOnEnableAndInitialiseOnStart) {
    // Created dormant so that the flag and the step are in place before Awaken enables the
    // sequence.
    SceneObject& other = world.World().CreateDormant("other");
    FeedbackSequence& autoPlay = other.AddComponent<FeedbackSequence>();
    autoPlay.m_AutoPlayOnEnable = true;
    autoPlay.AddFeedback<Probe>(journal, "auto", 0.0f, 0.0f);
    AddProbe("plain", 0.0f);
    world.World().Awaken(other);
    world.Frames(1);
    // "auto" initialises and plays during Awaken, before a frame has run. "plain" is never played,
    // so its init at frame 1 comes from the sequence's start.
    EXPECT_EQ(journal, (std::vector<std::string>{"auto init@0", "auto play@0", "plain init@1"}));
}

}  // namespace
