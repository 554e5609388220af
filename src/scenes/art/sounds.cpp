/*
 * Writes each sound as a short list of Synth calls and gathers the resulting clips into one Sounds
 * value. Each recipe sizes its Synth in seconds, mixes tones and noise, and calls Normalize last
 * so that the peak applies to the whole mix. MakeSounds builds the clips and AddSounds then
 * registers them by name, so a new sound needs a place in both.
 */
#include "scenes/art/sounds.h"

#include "scenes/art/music.h"
#include "scenes/art/synth.h"

#include "platform/core/resources.h"

namespace art {
namespace {

// The engine loop is a whole number of firing cycles long, so it repeats without a seam.
constexpr float kEngineLoopSeconds = 0.5f;
constexpr float kEngineHz = 54; // 27 cycles per loop
constexpr float kFiringHz = 26; // 13 pulses per loop

ClipPtr EngineLoop() {
    Synth s(kEngineLoopSeconds);
    // All zeros turn the envelope off: the level is constant from the first sample to the last,
    // where the default attack and release would dip at every repeat.
    const Envelope hold{0, 0, 0};
    for (int h = 1; h <= 6; ++h) {
        // Each harmonic h fits 27 * h whole cycles into the loop and is h times quieter than the
        // first. Odd ones are saws, even ones sines.
        s.Tone(0, kEngineLoopSeconds, kEngineHz * h, kEngineHz * h, h % 2 ? Wave::Saw : Wave::Sine,
               0.5f / static_cast<float>(h), hold);
    }
    s.Tone(0, kEngineLoopSeconds, kFiringHz, kFiringHz, Wave::Square, 0.18f, hold);
    s.Noise(0, kEngineLoopSeconds, 0.08f, 0.9f, hold, 7);
    s.Normalize(0.7f);
    return s.Clip(kEngineClip);
}

ClipPtr Coin() {
    Synth s(0.4f);
    s.Tone(0, 0.08f, NoteHz(14), NoteHz(14), Wave::Square, 0.3f);
    // Starts 0.01 s before the first note ends, so the two overlap, and stops exactly at the
    // clip's 0.4 s.
    s.Tone(0.07f, 0.33f, NoteHz(19), NoteHz(19), Wave::Square, 0.3f, {0.002f, 0.12f, 0.02f});
    s.Normalize(0.6f);
    return s.Clip("Coin");
}

ClipPtr Horn(const char* name, float lowHz, float highHz, float seconds) {
    Synth s(seconds);
    // Decay 0 holds both pitches at full level until the 0.06 s release.
    s.Tone(0, seconds, lowHz, lowHz, Wave::Square, 0.4f, {0.02f, 0, 0.06f});
    s.Tone(0, seconds, highHz, highHz, Wave::Saw, 0.3f, {0.02f, 0, 0.06f});
    s.Normalize(0.6f);
    return s.Clip(name);
}

ClipPtr TuneHorn() {
    Synth s(0.75f);
    const int notes[] = {3, 7, 10};
    for (int i = 0; i < 3; ++i) {
        // Notes start 0.22 s apart but last 0.24 s, so each runs into the next. The last ends at
        // 0.68 s, inside the 0.75 s clip.
        s.Tone(0.22f * static_cast<float>(i), 0.24f, NoteHz(notes[i]), NoteHz(notes[i]),
               Wave::Square, 0.4f, {0.01f, 0, 0.04f});
    }
    s.Normalize(0.6f);
    return s.Clip("Horn3");
}

ClipPtr Beep(const char* name, float hz, float seconds) {
    Synth s(seconds);
    s.Tone(0, seconds, hz, hz, Wave::Sine, 0.6f, {0.003f, seconds * 0.5f, 0.03f});
    // An octave above at a quarter of the level, and it decays sooner, so the beep starts bright
    // and ends as a purer tone.
    s.Tone(0, seconds, hz * 2, hz * 2, Wave::Sine, 0.15f, {0.003f, seconds * 0.3f, 0.03f});
    s.Normalize(0.7f);
    return s.Clip(name);
}

ClipPtr Crack() {
    Synth s(0.35f);
    s.Noise(0, 0.35f, 0.8f, 0.1f, {0.001f, 0.05f, 0.02f}, 3);
    s.Tone(0, 0.2f, 180, 60, Wave::Sine, 0.5f, {0.001f, 0.06f, 0.02f});
    s.Normalize(0.8f);
    return s.Clip("Crack");
}

ClipPtr Burst() {
    Synth s(0.25f);
    s.Noise(0, 0.12f, 0.9f, 0.3f, {0.001f, 0.03f, 0.01f}, 5);
    s.Tone(0, 0.25f, 600, 120, Wave::Triangle, 0.4f, {0.001f, 0.07f, 0.02f});
    s.Normalize(0.8f);
    return s.Clip("Burst");
}

ClipPtr Crash() {
    Synth s(0.9f);
    s.Noise(0, 0.9f, 0.9f, 0.6f, {0.002f, 0.25f, 0.05f}, 9);
    // A different seed from the layer above, so the two noises do not follow the same random
    // sequence.
    s.Noise(0, 0.4f, 0.5f, 0.0f, {0.001f, 0.08f, 0.03f}, 10);
    s.Tone(0, 0.5f, 120, 40, Wave::Sine, 0.7f, {0.002f, 0.15f, 0.05f});
    s.Normalize(0.85f);
    return s.Clip("Crash");
}

ClipPtr Boost() {
    Synth s(0.8f);
    s.Tone(0, 0.8f, 180, 900, Wave::Saw, 0.35f, {0.05f, 0, 0.2f});
    s.Noise(0, 0.8f, 0.4f, 0.8f, {0.1f, 0.4f, 0.2f}, 11);
    s.Normalize(0.7f);
    return s.Clip("Boost");
}

ClipPtr Explosion() {
    Synth s(1.6f);
    // Smoothing this high leaves mainly the low rumble; the short, less filtered layer below
    // supplies the sharp start.
    s.Noise(0, 1.6f, 1.0f, 0.92f, {0.002f, 0.45f, 0.2f}, 13);
    s.Noise(0, 0.3f, 0.6f, 0.2f, {0.001f, 0.06f, 0.05f}, 14);
    s.Tone(0, 1.0f, 70, 28, Wave::Sine, 0.9f, {0.002f, 0.3f, 0.1f});
    s.Normalize(0.9f);
    return s.Clip("Explosion");
}

ClipPtr Click() {
    Synth s(0.04f);
    s.Noise(0, 0.004f, 0.5f, 0, {0.0005f, 0, 0.001f}, 17);
    s.Tone(0, 0.04f, 2200, 1800, Wave::Sine, 0.6f, {0.001f, 0.008f, 0.005f});
    s.Normalize(0.6f);
    return s.Clip("Click");
}

ClipPtr Purchase() {
    Synth s(0.6f);
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        // Each note starts 0.08 s after the one before and is shortened by the same amount, so all
        // four end together at 0.6 s. Adding 12 raises them an octave.
        s.Tone(0.08f * static_cast<float>(i), 0.6f - 0.08f * static_cast<float>(i),
               NoteHz(notes[i] + 12), NoteHz(notes[i] + 12), Wave::Triangle, 0.4f,
               {0.003f, 0.15f, 0.05f});
    }
    s.Normalize(0.7f);
    return s.Clip("Purchase");
}

ClipPtr Caution() {
    Synth s(0.9f);
    for (int i = 0; i < 3; ++i) {
        const float t = 0.3f * static_cast<float>(i);
        s.Tone(t, 0.14f, 700, 700, Wave::Square, 0.35f, {0.005f, 0, 0.02f});
        // The low tone follows the high one after a 0.01 s gap. The third pair ends at 0.6 + 0.15
        // + 0.14 = 0.89 s, just within the clip.
        s.Tone(t + 0.15f, 0.14f, 520, 520, Wave::Square, 0.35f, {0.005f, 0, 0.02f});
    }
    s.Normalize(0.6f);
    return s.Clip("Caution");
}

} // namespace

Sounds MakeSounds() {
    // Filled by position, so this order must match the fields of Sounds; they share one type, and
    // a swap would still compile.
    return {EngineLoop(),
            Coin(),
            Horn("Horn1", 400, 500, 0.6f),
            Horn("Horn2", 220, 277, 0.9f),
            TuneHorn(),
            Beep("CountdownTick", 880, 0.18f),
            Beep("CountdownGo", 1760, 0.6f),
            Crack(),
            Burst(),
            Crash(),
            Boost(),
            Explosion(),
            Click(),
            Purchase(),
            Caution(),
            MusicLoop()};
}

void AddSounds(engine::Resources& resources, const Sounds& s) {
    for (const ClipPtr& clip :
         {s.engine, s.coin, s.horn1, s.horn2, s.horn3, s.countdownTick, s.countdownGo, s.crack,
          s.burst, s.crash, s.boost, s.explosion, s.click, s.purchase, s.caution, s.music}) {
        // Each clip is dereferenced for its name, so no field of Sounds may be null here.
        resources.AddAsset(clip->name, clip);
    }
}

} // namespace art
