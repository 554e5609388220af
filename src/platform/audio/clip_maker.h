#pragma once

// Gives clips their late samples on a thread of its own, so no sound is made on the way to
// the first frame: read from the cache file where it holds a clip under its recipe's hash,
// else made by the recipe, and what had to be made is written back for the next run. A
// damaged cache is ignored (and said so in the log) and written afresh.

#include "platform/audio/audio_clip.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class ClipMaker {
public:
    // Clips without late samples, or with samples already there, are left alone.
    ClipMaker(std::vector<std::shared_ptr<const AudioClip>> clips, std::filesystem::path cacheFile);
    // Stops after the clip in hand.
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    // Until every clip has its samples.
    void Wait();
    // Clips that had to be made by their recipe, this run.
    int madeCount() const { return made_.load(); }

private:
    void Run();

    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::filesystem::path cacheFile_;
    std::atomic<bool> stop_{false};
    std::atomic<int> made_{0};
    std::thread thread_;
};

} // namespace engine
