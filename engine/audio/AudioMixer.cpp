/*
 * Turns decibel stages, set by name on a bus, into one linear factor by multiplying them along the
 * chain of parent buses at each request, so a change counts from the next call.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

namespace Engine {

namespace {
// The pointer is const when the vector passed is; the first match wins, and null means there is
// none.
template <class Parameters>
auto* Find(Parameters& parameters, std::string_view name) {
    const auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.m_Name == name; });
    return it == parameters.end() ? nullptr : &*it;
}
}  // namespace

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    AudioMixerParameter* parameter = Find(m_ExposedParameters, name);
    if (!parameter) {
        Log::Get().Warning("audio mixer '" + Name() + "' exposes no parameter '" + std::string(name) + "'");
        return false;
    }
    parameter->m_Value = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const AudioMixerParameter* parameter = Find(m_ExposedParameters, name);
    // A miss leaves the caller's value untouched and, unlike SetFloat, logs nothing.
    if (!parameter) return false;
    decibels = parameter->m_Value;
    return true;
}

// -20 dB gives 0.1 and 0 dB gives 1; the cut-off makes -80 dB exactly 0 instead of 0.0001.
float AudioMixer::DecibelsToGain(float decibels) {
    return decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::Gain() const {
    float gain = 1.0f;
    // Bounded walk: a content loop between buses must not hang the game.
    int depth = 0;
    for (const AudioMixer* bus = this; bus && depth < 16; bus = bus->m_Output.Get(), ++depth)
        for (const auto& stage : bus->m_ExposedParameters) gain *= DecibelsToGain(stage.m_Value);
    return gain;
}

}  // namespace Engine

ENGINE_REGISTER_ASSET(Engine::AudioMixer)
