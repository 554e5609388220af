/*
 * Fills in the late samples of a list of clips, from the cache where it can and by their recipes
 * where it can't. The constructor starts Run, on a thread where there is one; the destructor
 * raises the stop flag and joins. The cache file is written after the last clip, so a run stopped
 * earlier leaves it as it was.
 */
#include "platform/audio/clip_maker.h"

#include "platform/audio/clip_cache.h"
#include "platform/log/log.h"

#include <utility>

namespace engine {

ClipMaker::ClipMaker(std::vector<std::shared_ptr<const AudioClip>> clips,
                     std::filesystem::path cacheFile)
    : clips_(std::move(clips)), cacheFile_(std::move(cacheFile)) {
#if defined(__EMSCRIPTEN__)
    Run(); // the browser build has one thread: the clips are made here
#else
    thread_ = std::thread([this] { Run(); });
#endif
}

ClipMaker::~ClipMaker() {
    stop_ = true;
    Wait();
}

void ClipMaker::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void ClipMaker::Run() {
    std::optional<ClipCache> read = ReadClipCache(cacheFile_);
    if (!read) {
        Log::Info("The sound cache is damaged; the sounds are made again.");
    }
    ClipCache cache = read ? std::move(*read) : ClipCache{};
    ClipCache kept; // this run's clips only, so the file does not grow with old recipes
    for (const auto& clip : clips_) {
        LateSamples* late = clip->late.get();
        if (stop_) {
            return;
        }
        if (late == nullptr || late->Get() != nullptr) {
            continue;
        }
        const auto found = cache.find(late->recipeHash());
        // Cached samples that Deliver refuses count as a miss, and the recipe makes them after
        // all.
        if (found == cache.end() || !late->Deliver(std::move(found->second))) {
            ++made_;
            if (!late->Deliver(late->Make())) {
                Log::Error("The sound \"" + clip->name + "\" is not as long as promised.");
                continue;
            }
        }
        kept[late->recipeHash()] = *late->Get();
    }
    // Entries moved out still count in cache.size(), so with nothing made the sizes differ when
    // the file holds clips this run did not use.
    if (made_ > 0 || kept.size() != cache.size()) {
        WriteClipCache(cacheFile_, kept);
    }
}

} // namespace engine
