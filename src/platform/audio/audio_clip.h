#pragma once

// A sound: mono 16-bit samples at a fixed rate, made by the game's own synthesis. Its samples
// are there at once, or come later (made on another thread, or read from a cache) from a
// recipe the game supplies: the length is known from the start either way, so a source plays
// the clip with the same timing, silently until its samples arrive.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class LateSamples {
public:
    using Recipe = std::function<std::vector<int16_t>()>;

    // `recipeHash` tells this recipe apart from every other, and from itself once changed.
    LateSamples(size_t frames, uint64_t recipeHash, Recipe recipe)
        : frames_(frames), recipeHash_(recipeHash), recipe_(std::move(recipe)) {}

    size_t frames() const { return frames_; }
    uint64_t recipeHash() const { return recipeHash_; }
    std::vector<int16_t> Make() const { return recipe_(); }

    // Once, from the one thread that makes them; samples of another length than promised are
    // refused.
    bool Deliver(std::vector<int16_t> samples);
    // None until delivered.
    const std::vector<int16_t>* Get() const {
        return ready_.load(std::memory_order_acquire) ? &samples_ : nullptr;
    }

private:
    const size_t frames_;
    const uint64_t recipeHash_;
    const Recipe recipe_;
    std::vector<int16_t> samples_;
    std::atomic<bool> ready_{false};
};

struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<int16_t> samples;      // made at once
    std::shared_ptr<LateSamples> late; // or made later

    size_t FrameCount() const { return late ? late->frames() : samples.size(); }
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }
    // None while the samples are still to come.
    const std::vector<int16_t>* Ready() const { return late ? late->Get() : &samples; }
};

} // namespace engine
