/*
 * Load and Info both go through Stored, which fetches the blob under the race's key, decodes it
 * with the reader it is handed, and deletes it when decoding fails or the run names another race.
 * Offer compares times through Info, so a bad record is already gone when a new run is weighed
 * against it and counts as no record.
 */
#include "race/best_runs.h"

#include "state/keys.h"

#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <string>

namespace {

bool IsRunOf(const RunInfo& info, int32_t track, int32_t level, int32_t car) {
    return info.track == track && info.level == level && info.car == car;
}

// The two overloads let Stored check a whole run and a bare header with the same line.
const RunInfo& InfoOf(const RunInfo& info) {
    return info;
}

const RunInfo& InfoOf(const RecordedRun& run) {
    return run.info;
}

} // namespace

template <typename Result, typename Read>
std::optional<Result> BestRuns::Stored(int32_t track, int32_t level, int32_t car, Read read) {
    const std::string key = keys::BestRun(track, level, car);
    const std::optional<std::vector<uint8_t>> bytes = store_.GetBlob(key);
    if (!bytes) {
        return std::nullopt;
    }
    std::string problem;
    std::optional<Result> result = read(*bytes, problem);
    if (result && IsRunOf(InfoOf(*result), track, level, car)) {
        return result;
    }
    if (result) {
        problem = "it is the run of another race";
    }
    std::string line = "The best run ";
    engine::Log::Error(line.append(key).append(" was dropped: ").append(problem).append("."));
    // Once deleted, the next read finds no blob and returns early, so the same error is not logged
    // again.
    store_.DeleteBlob(key);
    return std::nullopt;
}

std::optional<RecordedRun> BestRuns::Load(int32_t track, int32_t level, int32_t car) {
    return Stored<RecordedRun>(track, level, car, UnpackRun);
}

std::optional<RunInfo> BestRuns::Info(int32_t track, int32_t level, int32_t car) {
    return Stored<RunInfo>(track, level, car, ReadRunInfo);
}

BestRuns::Offered BestRuns::Offer(const RunInfo& info, std::span<const uint8_t> poseBytes) {
    Offered offered;
    if (const std::optional<RunInfo> best = Info(info.track, info.level, info.car)) {
        offered.previousMillis = best->raceMillis;
    }
    // A tie keeps the older run: against a stored 41200, a time of 41200 is refused and 41199 is
    // kept. With nothing stored, the first run is kept whatever its time.
    offered.faster = !offered.previousMillis || info.raceMillis < *offered.previousMillis;
    if (offered.faster) {
        store_.SetBlob(keys::BestRun(info.track, info.level, info.car), PackRun(info, poseBytes));
    }
    return offered;
}

// Cars without a usable run are passed over: 52000, none and 48000 give 48000. The result is empty
// when no car has a run or carCount is 0.
std::optional<int32_t> BestRuns::LevelBestMillis(int32_t track, int32_t level, int32_t carCount) {
    std::optional<int32_t> fastest;
    for (int32_t car = 0; car < carCount; ++car) {
        if (const std::optional<RunInfo> info = Info(track, level, car)) {
            if (!fastest || info->raceMillis < *fastest) {
                fastest = info->raceMillis;
            }
        }
    }
    return fastest;
}
