/*
 * Records sound calls in a list and replays them into samples later. Tone, Noise and Normalize
 * only append to calls_; Clip packs a copy of the recipe with its length and hash, and Render does
 * the mixing in a float buffer before converting to 16 bits. The order of calls matters, since
 * Normalize rescales just what was mixed before it.
 */
#include "scenes/art/synth.h"

#include "platform/core/hash.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr float kRate = static_cast<float>(engine::AudioClip::kSampleRate);
constexpr float kTwoPi = 6.2831853f;
constexpr float kA4 = 440;
// Part of every recipe's hash: raised whenever the mixing below changes what a recipe
// sounds like, so samples cached from the old mixing are made again.
constexpr uint32_t kMixingVersion = 1;

// Expects a phase from 0 up to but not including 1, one full cycle. The triangle climbs from -1 to
// 1 in the first half and falls back in the second.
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

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and 3 about 523.
float NoteHz(int semitones) {
    return kA4 * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

Synth::Synth(float seconds) : frames_(static_cast<size_t>(seconds * kRate)) {}

void Synth::Tone(float start, float length, float fromHz, float toHz, Wave wave, float level,
                 Envelope envelope) {
    calls_.push_back({Step::Tone, start, length, fromHz, toHz, level, 0, wave, envelope, 0});
}

void Synth::Noise(float start, float length, float level, float smoothing, Envelope envelope,
                  uint32_t seed) {
    calls_.push_back(
        {Step::Noise, start, length, 0, 0, level, smoothing, Wave::Sine, envelope, seed});
}

void Synth::Normalize(float peak) {
    // The peak travels in the level field, where Render picks it up.
    calls_.push_back({Step::Normalize, 0, 0, 0, 0, peak, 0, Wave::Sine, {}, 0});
}

std::shared_ptr<engine::AudioClip> Synth::Clip(std::string name) const {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    // The lambda holds its own copy of the recipe, because the Synth is usually a local that is
    // gone before the samples are wanted.
    clip->late = std::make_shared<engine::LateSamples>(
        frames_, Hash(), [recipe = *this] { return recipe.Render(); });
    return clip;
}

uint64_t Synth::Hash() const {
    uint64_t hash = engine::HashValue(engine::kHashSeed, kMixingVersion);
    hash = engine::HashValue(hash, static_cast<uint64_t>(frames_));
    for (const Call& c : calls_) {
        // A new field in Call must be hashed too, or recipes that differ only in it would share a
        // hash. The clip's name is left out, as it does not affect the samples.
        for (float value : {c.start, c.length, c.fromHz, c.toHz, c.level, c.smoothing,
                            c.envelope.attack, c.envelope.decay, c.envelope.release}) {
            hash = engine::HashValue(hash, value);
        }
        hash = engine::HashValue(hash, static_cast<int>(c.step));
        hash = engine::HashValue(hash, static_cast<int>(c.wave));
        hash = engine::HashValue(hash, c.seed);
    }
    return hash;
}

std::vector<int16_t> Synth::Render() const {
    std::vector<float> mix(frames_);
    for (const Call& call : calls_) {
        switch (call.step) {
        case Step::Tone:
            MixTone(mix, call);
            break;
        case Step::Noise:
            MixNoise(mix, call);
            break;
        case Step::Normalize:
            Scale(mix, call.level);
            break;
        }
    }
    std::vector<int16_t> samples;
    samples.reserve(mix.size());
    for (float s : mix) {
        // Overlapping sounds can add up to more than 1, and casting such a value unclamped would
        // not fit 16 bits.
        samples.push_back(static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767));
    }
    return samples;
}

// Multiplies three factors, so decay runs from the start of the sound and not from the end of the
// attack. With attack 0.02, no decay, release 0.06 and length 0.6, the level is 0.5 at 0.01 s and
// again at 0.57 s.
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

void Synth::MixTone(std::vector<float>& mix, const Call& c) {
    const size_t first = static_cast<size_t>(c.start * kRate);
    const size_t count = static_cast<size_t>(c.length * kRate);
    float phase = 0;
    // Whatever runs past the end of the buffer is cut off.
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = c.fromHz + (c.toHz - c.fromHz) * (t / c.length);
        // Adding up the phase step by step keeps the wave continuous while the pitch moves.
        // Wrapping it below 1 keeps it in the range Oscillate needs.
        phase += hz / kRate;
        phase -= std::floor(phase);
        mix[first + i] += c.level * Level(c.envelope, t, c.length) * Oscillate(c.wave, phase);
    }
}

void Synth::MixNoise(std::vector<float>& mix, const Call& c) {
    const size_t first = static_cast<size_t>(c.start * kRate);
    const size_t count = static_cast<size_t>(c.length * kRate);
    // Xorshift can never leave zero, so seed 0 is replaced by 1.
    uint32_t state = c.seed != 0 ? c.seed : 1;
    float filtered = 0;
    // Darker noise is quieter; this keeps its loudness near the white noise's.
    const float gain = 1 + c.smoothing * 4;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.0f - 1;
        // Moves a fraction of the way to the new white value: all of it at smoothing 0, a tenth at
        // 0.9, and none at 1, which would be silent.
        filtered += (white - filtered) * (1 - c.smoothing);
        const float t = static_cast<float>(i) / kRate;
        mix[first + i] += c.level * gain * Level(c.envelope, t, c.length) * filtered;
    }
}

void Synth::Scale(std::vector<float>& mix, float peak) {
    float loudest = 0;
    for (float s : mix) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent mix stays silent instead of dividing by zero. Quiet mixes are raised as well as
    // loud ones lowered.
    if (loudest > 0) {
        for (float& s : mix) {
            s *= peak / loudest;
        }
    }
}

} // namespace art
