#pragma once

// A tiny synthesizer for the game's sounds: tones with a pitch sweep, filtered noise, simple
// envelopes, mixed into a float buffer and turned into a mono 16-bit clip.

#include "platform/audio/audio_source.h"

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
    std::shared_ptr<engine::AudioClip> Clip(std::string name) const;

private:
    static float Level(const Envelope& e, float t, float length);

    std::vector<float> mix_;
};

float NoteHz(int semitonesFromA4);

} // namespace art
