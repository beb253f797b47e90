#include "app/soundgen/SoundRecipes.h"

#include <cmath>
#include <utility>

namespace MudRunner::SoundGen {

namespace {

// Notes by MIDI number.
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, E5 = 76, G5 = 79, C6 = 84, E6 = 88, G6 = 91, B5 = 83, C7 = 96;

Tone Pitched(Wave wave, float hz, float start, float length, float gain, float decay = 2.0f) {
    Tone tone;
    tone.wave = wave;
    tone.from = tone.to = hz;
    tone.start = start;
    tone.length = length;
    tone.gain = gain;
    tone.decay = decay;
    return tone;
}

Tone Glide(Wave wave, float from, float to, float start, float length, float gain, float decay = 2.0f) {
    Tone tone = Pitched(wave, from, start, length, gain, decay);
    tone.to = to;
    return tone;
}

Tone Hiss(float start, float length, float gain, float lowPass, float highPass = 0.0f, float decay = 2.0f) {
    Tone tone = Pitched(Wave::Noise, 1.0f, start, length, gain, decay);
    tone.lowPass = lowPass;
    tone.highPass = highPass;
    return tone;
}

// A gun report: a bright crack of noise over a falling square snap and a low thump.
SoundRecipe Shot() {
    return {"Shot", "each shot of a carried weapon", 0.12f, false, 0.7f, 11,
            {Hiss(0.0f, 0.07f, 1.0f, 7000.0f, 600.0f, 3.0f),
             Glide(Wave::Square, 1100.0f, 180.0f, 0.0f, 0.05f, 0.35f, 2.5f),
             Glide(Wave::Sine, 170.0f, 55.0f, 0.0f, 0.12f, 0.8f, 2.0f)}};
}

// A bullet striking a target: a short wooden knock.
SoundRecipe Hit() {
    return {"Hit", "a bullet or the runner striking an obstacle", 0.09f, false, 0.7f, 23,
            {Glide(Wave::Triangle, 620.0f, 280.0f, 0.0f, 0.07f, 0.9f, 3.0f),
             Hiss(0.0f, 0.04f, 0.6f, 3000.0f, 400.0f, 3.0f)}};
}

// An obstacle bursting: a thump, a crunch of filtered noise and falling debris clicks.
SoundRecipe Break() {
    SoundRecipe r{"Break", "an obstacle breaking", 0.5f, false, 0.85f, 37, {}};
    r.tones.push_back(Glide(Wave::Sine, 160.0f, 45.0f, 0.0f, 0.25f, 1.0f, 1.5f));
    r.tones.push_back(Hiss(0.0f, 0.35f, 0.9f, 2200.0f, 150.0f, 2.0f));
    const float clicks[] = {0.06f, 0.11f, 0.15f, 0.22f, 0.29f, 0.37f};
    for (int i = 0; i < 6; ++i)
        r.tones.push_back(Hiss(clicks[i], 0.03f, 0.5f - 0.06f * static_cast<float>(i), 5000.0f, 1200.0f, 3.0f));
    return r;
}

// A coin: two quick bright square notes a fourth apart.
SoundRecipe Coin() {
    SoundRecipe r{"Coin", "a coin picked up", 0.32f, false, 0.55f, 41, {}};
    Tone first = Pitched(Wave::Square, SoundRecipes::Note(B5), 0.0f, 0.07f, 0.6f, 0.5f);
    Tone second = Pitched(Wave::Square, SoundRecipes::Note(E6), 0.07f, 0.25f, 0.6f, 1.5f);
    first.lowPass = second.lowPass = 6000.0f;
    r.tones = {first, second};
    return r;
}

// Passing a gate: a rising whoosh with a shimmer on top.
SoundRecipe Gate() {
    SoundRecipe r{"Gate", "the runner passing a gate", 0.35f, false, 0.6f, 53, {}};
    Tone sweep = Glide(Wave::Triangle, 380.0f, 1250.0f, 0.0f, 0.3f, 0.8f, 1.2f);
    sweep.attack = 0.03f;
    Tone shimmer = Glide(Wave::Sine, 1500.0f, 2600.0f, 0.05f, 0.3f, 0.35f, 1.5f);
    Tone air = Hiss(0.0f, 0.25f, 0.3f, 4000.0f, 1500.0f, 1.5f);
    air.attack = 0.08f;
    r.tones = {sweep, shimmer, air};
    return r;
}

// The water jet: a steady rushing hiss, a loop.
SoundRecipe WaterJet() {
    SoundRecipe r{"WaterJet", "the water jet while it sprays (a loop)", 1.5f, true, 0.45f, 67, {}};
    r.tones.push_back(Hiss(0.0f, 1.5f, 1.0f, 1400.0f, 250.0f, 0.0f));
    r.tones.push_back(Hiss(0.0f, 1.5f, 0.35f, 6000.0f, 3000.0f, 0.0f));
    r.tones[0].attack = r.tones[1].attack = 0.0001f;
    return r;
}

// A weapon washed clean: a quick rising major arpeggio.
SoundRecipe WashComplete() {
    SoundRecipe r{"WashComplete", "a dirty weapon washed clean", 0.6f, false, 0.6f, 71, {}};
    const int notes[] = {C6, E6, G6, C7};
    for (int i = 0; i < 4; ++i)
        r.tones.push_back(Pitched(Wave::Triangle, SoundRecipes::Note(notes[i]), 0.07f * static_cast<float>(i), 0.32f,
                                  0.7f, 2.0f));
    return r;
}

// Level won: a short fanfare climbing to a held major chord.
SoundRecipe LevelWon() {
    SoundRecipe r{"LevelWon", "the level completed screen", 1.4f, false, 0.7f, 83, {}};
    const int climb[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i) {
        Tone note = Pitched(Wave::Square, SoundRecipes::Note(climb[i]), 0.12f * static_cast<float>(i), 0.14f, 0.45f, 1.0f);
        note.lowPass = 3500.0f;
        r.tones.push_back(note);
    }
    for (const int chord : {C5, E5, G5, C6}) {
        Tone note = Pitched(Wave::Square, SoundRecipes::Note(chord), 0.36f, 1.0f, 0.3f, 1.6f);
        note.lowPass = 3000.0f;
        note.attack = 0.01f;
        r.tones.push_back(note);
    }
    r.tones.push_back(Glide(Wave::Sine, 120.0f, 60.0f, 0.36f, 0.3f, 0.6f, 2.0f));
    return r;
}

// Level failed: three falling notes and a last one that sags.
SoundRecipe LevelFailed() {
    SoundRecipe r{"LevelFailed", "the level failed screen", 1.5f, false, 0.65f, 97, {}};
    const int fall[] = {G4, E4, C4};
    for (int i = 0; i < 3; ++i)
        r.tones.push_back(Pitched(Wave::Triangle, SoundRecipes::Note(fall[i]), 0.25f * static_cast<float>(i), 0.28f,
                                  0.8f, 1.2f));
    Tone sag = Glide(Wave::Triangle, SoundRecipes::Note(B4 - 12), SoundRecipes::Note(B4 - 12) * 0.9f, 0.75f, 0.75f, 0.8f, 1.5f);
    r.tones.push_back(sag);
    return r;
}

// A button press: a soft, short tick.
SoundRecipe Click() {
    return {"Click", "an interface button pressed", 0.05f, false, 0.5f, 101,
            {Glide(Wave::Sine, 1400.0f, 900.0f, 0.0f, 0.04f, 1.0f, 3.0f),
             Hiss(0.0f, 0.012f, 0.4f, 8000.0f, 2000.0f, 2.0f)}};
}

// A vibration heard instead of felt: `pulses` buzzes of a low square motor hum at `hz`, each
// `pulse` seconds long with as long a gap, the hum falling a little as a motor spins down.
SoundRecipe HapticBuzz(const char* name, const char* usedFor, float hz, int pulses, float pulse, unsigned seed) {
    SoundRecipe r{name, usedFor, 2.0f * pulse * static_cast<float>(pulses), false, 0.5f, seed, {}};
    for (int i = 0; i < pulses; ++i) {
        Tone hum = Glide(Wave::Square, hz, hz * 0.85f, 2.0f * pulse * static_cast<float>(i), pulse, 1.0f, 1.0f);
        hum.lowPass = 900.0f;
        r.tones.push_back(hum);
    }
    return r;
}

// The nine kinds of vibration, heard: impacts as one buzz from light and short to heavy and
// long, a selection as a tick, and the notifications as two or three pulses.
std::vector<SoundRecipe> HapticSounds() {
    const char* stands = "a vibration of this kind, heard while the haptic settings ask for it";
    return {HapticBuzz("HapticSelection", stands, 240.0f, 1, 0.03f, 201),
            HapticBuzz("HapticLight", stands, 180.0f, 1, 0.05f, 202),
            HapticBuzz("HapticMedium", stands, 130.0f, 1, 0.08f, 203),
            HapticBuzz("HapticHeavy", stands, 90.0f, 1, 0.12f, 204),
            HapticBuzz("HapticRigid", stands, 300.0f, 1, 0.04f, 205),
            HapticBuzz("HapticSoft", stands, 110.0f, 1, 0.1f, 206),
            HapticBuzz("HapticSuccess", stands, 200.0f, 2, 0.05f, 207),
            HapticBuzz("HapticWarning", stands, 150.0f, 2, 0.08f, 208),
            HapticBuzz("HapticFailure", stands, 100.0f, 3, 0.07f, 209)};
}

// Music: four bars at 120 beats a minute over C, A minor, F and G, with bass, a square-wave
// tune, kick, snare and hats; a loop of 8 seconds.
SoundRecipe Music() {
    constexpr float kBeat = 0.5f;
    SoundRecipe r{"Music", "the music under every level (a loop)", 16 * kBeat, true, 0.6f, 113, {}};
    const int roots[] = {C4 - 24, A4 - 36, F4 - 24, G4 - 24};
    for (int bar = 0; bar < 4; ++bar)
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = (static_cast<float>(bar) * 4.0f + static_cast<float>(eighth) * 0.5f) * kBeat;
            const int note = roots[bar] + (eighth % 4 == 3 ? 12 : 0);
            Tone bass = Pitched(Wave::Triangle, SoundRecipes::Note(note), at, kBeat * 0.45f, 0.55f, 1.0f);
            bass.attack = 0.005f;
            r.tones.push_back(bass);
        }
    // The tune in eighths; 0 rests.
    const int tune[32] = {E5, 0, G5, 0,  C6, 0, G5, E5,  E5, 0, C5 + 9, 0, E5, 0, C5 + 9, 0,
                          C5 + 5, 0, A4 + 12, 0, C6, 0, A4 + 12, 0,  B4 + 12, 0, G5, 0, D4 + 24, 0, B4 + 12, G5};
    for (int i = 0; i < 32; ++i) {
        if (tune[i] == 0) continue;
        Tone note = Pitched(Wave::Square, SoundRecipes::Note(tune[i]), static_cast<float>(i) * 0.5f * kBeat,
                            kBeat * 0.9f, 0.16f, 1.5f);
        note.lowPass = 2500.0f;
        note.attack = 0.01f;
        r.tones.push_back(note);
    }
    for (int beat = 0; beat < 16; ++beat) {
        const float at = static_cast<float>(beat) * kBeat;
        if (beat % 2 == 0) r.tones.push_back(Glide(Wave::Sine, 150.0f, 45.0f, at, 0.18f, 0.9f, 1.5f));
        else r.tones.push_back(Hiss(at, 0.14f, 0.35f, 5000.0f, 900.0f, 2.5f));
        r.tones.push_back(Hiss(at + 0.5f * kBeat, 0.05f, 0.15f, 10000.0f, 6000.0f, 3.0f));
    }
    return r;
}

}  // namespace

float SoundRecipes::Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

std::vector<SoundRecipe> SoundRecipes::All() {
    std::vector<SoundRecipe> all{Shot(), Hit(),         Break(),       Coin(),  Gate(), WaterJet(),
                                 WashComplete(), LevelWon(), LevelFailed(), Click(), Music()};
    for (SoundRecipe& haptic : HapticSounds()) all.push_back(std::move(haptic));
    return all;
}

}  // namespace MudRunner::SoundGen
