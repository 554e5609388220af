#pragma once

// How a store's writes have reached the disk: for tests and benchmarks.

#include <chrono>
#include <cstdint>

namespace engine {

struct SyncCounts {
    uint64_t committed = 0;
    uint64_t durable = 0; // of the committed, those synced to the disk
    uint64_t syncs = 0;
    uint64_t failed = 0; // syncs the disk refused; none is tried after the first
    uint64_t late = 0;   // syncs that ended more than the bound after a write they held
    std::chrono::microseconds longestWait{0}; // from a write to its sync's end
};

} // namespace engine
