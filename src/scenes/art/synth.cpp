#include "scenes/art/synth.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr float kRate = static_cast<float>(engine::AudioClip::kSampleRate);
constexpr float kTwoPi = 6.2831853f;
constexpr float kA4 = 440;

float Oscillate(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Square:
        return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw:
        return 2 * phase - 1;
    case Wave::Triangle:
        return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    }
    return 0;
}

} // namespace

float NoteHz(int semitones) {
    return kA4 * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

Synth::Synth(float seconds) : mix_(static_cast<size_t>(seconds * kRate)) {}

float Synth::Level(const Envelope& e, float t, float length) {
    float level = e.attack > 0 ? std::min(1.0f, t / e.attack) : 1;
    if (e.decay > 0) {
        level *= std::exp(-t / e.decay);
    }
    const float left = length - t;
    if (e.release > 0 && left < e.release) {
        level *= std::max(0.0f, left / e.release);
    }
    return level;
}

void Synth::Tone(float start, float length, float fromHz, float toHz, Wave wave, float level,
                 Envelope envelope) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    float phase = 0;
    for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = fromHz + (toHz - fromHz) * (t / length);
        phase += hz / kRate;
        phase -= std::floor(phase);
        mix_[first + i] += level * Level(envelope, t, length) * Oscillate(wave, phase);
    }
}

void Synth::Noise(float start, float length, float level, float smoothing, Envelope envelope,
                  uint32_t seed) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    uint32_t state = seed != 0 ? seed : 1;
    float filtered = 0;
    // Darker noise is quieter; this keeps its loudness near the white noise's.
    const float gain = 1 + smoothing * 4;
    for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.0f - 1;
        filtered += (white - filtered) * (1 - smoothing);
        const float t = static_cast<float>(i) / kRate;
        mix_[first + i] += level * gain * Level(envelope, t, length) * filtered;
    }
}

void Synth::Normalize(float peak) {
    float loudest = 0;
    for (float s : mix_) {
        loudest = std::max(loudest, std::fabs(s));
    }
    if (loudest > 0) {
        for (float& s : mix_) {
            s *= peak / loudest;
        }
    }
}

std::shared_ptr<engine::AudioClip> Synth::Clip(std::string name) const {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->samples.reserve(mix_.size());
    for (float s : mix_) {
        clip->samples.push_back(static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767));
    }
    return clip;
}

} // namespace art
