#pragma once

// A tiny synthesizer for the game's sounds: tones with a pitch sweep, filtered noise, simple
// envelopes, mixed into a float buffer and turned into a mono 16-bit clip. A Synth is a
// recipe: its calls are written down and played back only when the samples are wanted, so a
// clip knows its length at once and its samples are made off the main thread, read from a
// cache, or (in a silent run) never made.

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace art {

enum class Wave { Sine, Square, Saw, Triangle };

struct Envelope {
    float attack = 0.005f; // seconds to full level
    float decay = 0;       // seconds for the level to fall by e; 0 holds it
    float release = 0.01f; // fade at the end, so no note clicks
};

class Synth {
public:
    explicit Synth(float seconds);

    void Tone(float start, float length, float fromHz, float toHz, Wave wave, float level,
              Envelope envelope = {});
    // `smoothing` 0 is white noise; towards 1 it gets darker (a one-pole low-pass).
    void Noise(float start, float length, float level, float smoothing, Envelope envelope = {},
               uint32_t seed = 1);
    // Scales the loudest sample to `peak` (0 to 1).
    void Normalize(float peak);

    // The clip this recipe makes, its samples to come.
    std::shared_ptr<engine::AudioClip> Clip(std::string name) const;
    // Plays the recipe back.
    std::vector<int16_t> Render() const;
    size_t FrameCount() const { return frames_; }
    // Changes with every call written down and every value in it.
    uint64_t Hash() const;

private:
    enum class Step { Tone, Noise, Normalize };
    struct Call {
        Step step;
        float start, length, fromHz, toHz, level, smoothing;
        Wave wave;
        Envelope envelope;
        uint32_t seed;
    };

    static float Level(const Envelope& e, float t, float length);
    static void MixTone(std::vector<float>& mix, const Call& call);
    static void MixNoise(std::vector<float>& mix, const Call& call);
    static void Scale(std::vector<float>& mix, float peak);

    size_t frames_;
    std::vector<Call> calls_;
};

float NoteHz(int semitonesFromA4);

} // namespace art
