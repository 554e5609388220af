/*
 * Accepts late samples once and publishes them: the release store comes last, so a reader that
 * sees the flag sees the finished samples.
 */
#include "platform/audio/audio_clip.h"

namespace engine {

bool LateSamples::Deliver(std::vector<int16_t> samples) {
    if (ready_.load(std::memory_order_acquire) || samples.size() != frames_) {
        return false;
    }
    samples_ = std::move(samples);
    ready_.store(true, std::memory_order_release);
    return true;
}

} // namespace engine
