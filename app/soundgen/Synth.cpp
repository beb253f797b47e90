/*
 * Turns a recipe's tones into one buffer of samples, working in double and narrowing to float at
 * the end. For each tone a phase counted in cycles advances by the gliding pitch, the oscillator
 * reads it, two one-pole filters run in series, and the envelope and gain shape the result before
 * it is added to the shared mix. Normalising needs the peak of the finished sum, so it waits for
 * the last tone. Phase and filter state start afresh with each tone; the seed carries on from tone
 * to tone, so reordering tones changes their noise.
 */
#include "app/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace MudRunner::SoundGen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift32: tiny, and the same sequence everywhere.
class Noise {
public:
    // A zero state would stay zero under the shifts and xors, so a zero seed is swapped for a
    // nonzero constant.
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

double Oscillator(Wave wave, double phase, Noise& noise) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * cycle);
        case Wave::Triangle: return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
        case Wave::Square: return cycle < 0.5 ? 1.0 : -1.0;
        case Wave::Saw: return 2.0 * cycle - 1.0;
        case Wave::Noise: return noise.Next();
    }
    return 0.0;
}

double Envelope(const Tone& tone, double t) {
    if (t < tone.attack) return t / tone.attack;
    if (tone.decay <= 0.0f) return 1.0;
    // The lower bound keeps the division finite when the attack fills the whole tone.
    const double rest = std::max(1e-6, static_cast<double>(tone.length - tone.attack));
    const double u = std::clamp((t - tone.attack) / rest, 0.0, 1.0);
    return std::pow(1.0 - u, static_cast<double>(tone.decay));
}

// The share of the gap a one-pole filter closes per sample at a corner frequency.
double PoleShare(float cornerHz) {
    return 1.0 - std::exp(-kTwoPi * static_cast<double>(cornerHz) / Synth::kSampleRate);
}

}  // namespace

std::vector<float> Synth::Render(const SoundRecipe& recipe) {
    const auto total = static_cast<std::size_t>(std::lround(recipe.length * kSampleRate));
    std::vector<double> mix(total, 0.0);
    std::uint32_t seed = recipe.seed;
    for (const Tone& tone : recipe.tones) {
        Noise noise(seed = seed * 747796405u + 2891336453u);
        const auto first = static_cast<std::size_t>(std::lround(tone.start * kSampleRate));
        const auto count = static_cast<std::size_t>(std::lround(tone.length * kSampleRate));
        // Log of the pitch ratio, so equal times give equal ratios: 440 to 880 Hz passes 622 Hz
        // halfway. Both pitches must be above zero.
        const double glide = std::log(static_cast<double>(tone.to) / tone.from);
        // A share of 1 passes the input through unchanged; a high share of 0 keeps floor at 0, so
        // nothing is subtracted.
        const double lowShare = tone.lowPass > 0.0f ? PoleShare(tone.lowPass) : 1.0;
        const double highShare = tone.highPass > 0.0f ? PoleShare(tone.highPass) : 0.0;
        double phase = 0.0, low = 0.0, floor = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
            phase += tone.from * std::exp(glide * progress) / kSampleRate;
            low += (Oscillator(tone.wave, phase, noise) - low) * lowShare;
            floor += (low - floor) * highShare;
            const double sample = (low - floor) * Envelope(tone, t) * tone.gain;
            const std::size_t at = first + i;
            // A tail past the end wraps to the start of a loop, so with 22050 samples index 22060
            // lands on 10; otherwise it is cut off.
            if (at < total)
                mix[at] += sample;
            else if (recipe.loop && total > 0)
                mix[at % total] += sample;
        }
    }
    double loudest = 0.0;
    for (const double s : mix) loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0.0 ? recipe.peak / loudest : 0.0;
    std::vector<float> out(total);
    std::transform(mix.begin(), mix.end(), out.begin(), [scale](double s) { return static_cast<float>(s * scale); });
    return out;
}

}  // namespace MudRunner::SoundGen
