#pragma once

// The best run of every track, level and car, kept in the settings store beside the settings.
// A stored run that cannot be read, or that is not the run of its key, is dropped with a log
// line, as if there were none.

#include "race/run_file.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {
class Settings;
}

class BestRuns {
public:
    explicit BestRuns(engine::Settings& store) : store_(store) {}

    std::optional<RecordedRun> Load(int32_t track, int32_t level, int32_t car);
    std::optional<RunInfo> Info(int32_t track, int32_t level, int32_t car);
    struct Offered {
        std::optional<int32_t> previousMillis; // the best before
        bool faster = false;                   // than the best before, or the first
    };
    // Keeps the run unless one as fast or faster is kept for its track, level and car.
    Offered Offer(const RunInfo& info, std::span<const uint8_t> poseBytes);
    // The fastest time of the level among the first `carCount` cars.
    std::optional<int32_t> LevelBestMillis(int32_t track, int32_t level, int32_t carCount);

private:
    template <typename Result, typename Read>
    std::optional<Result> Stored(int32_t track, int32_t level, int32_t car, Read read);

    engine::Settings& store_;
};
