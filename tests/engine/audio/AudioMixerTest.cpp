/*
 * Checks that a mixer's exposed volume is kept in decibels, applied as a linear gain and reached
 * only by its exact name, case included.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "support/TestWorld.h"

namespace {

using Engine::AudioMixer;

TEST(AudioMixer, ExposedVolumeIsInDecibels) {
    struct Case {
        float decibels;
        float gain;
    };
    AudioMixer mixer{"GameMixer"};
    mixer.m_ExposedParameters = {{"mastervol", 0.0f}};
    // Gain follows 10^(dB / 20), so -6.0206 gives 0.5 and 6.0206 gives 2.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{6.0206f, 2.0f},
                         Case{-80.0f, 0.0f}, Case{-100.0f, 0.0f}}) {
        ASSERT_TRUE(mixer.SetFloat("mastervol", c.decibels));
        // No case uses 1, so a read that left this untouched would fail.
        float read = 1.0f;
        ASSERT_TRUE(mixer.GetFloat("mastervol", read));
        EXPECT_EQ(read, c.decibels);
        EXPECT_NEAR(mixer.Gain(), c.gain, 1e-4f) << c.decibels << " dB";
    }
}

TEST(AudioMixer, UnknownParameterIsRefusedWithAWarning) {
    Testing::TestWorld world;
    AudioMixer mixer{"GameMixer"};
    mixer.m_ExposedParameters = {{"mastervol", -3.0f}};
    EXPECT_FALSE(mixer.SetFloat("MasterVol", 0.0f));
    EXPECT_TRUE(world.Logged("audio mixer 'GameMixer' exposes no parameter 'MasterVol'"));
    float read = 0.0f;
    EXPECT_FALSE(mixer.GetFloat("MasterVol", read));
    // The refused write must leave the stored value at -3.
    EXPECT_TRUE(mixer.GetFloat("mastervol", read));
    EXPECT_EQ(read, -3.0f);
}

}  // namespace
