#pragma once

// Small blocks the engine makes and drops all game long (coroutine frames, reference anchors)
// come from free lists by size, so a frame in steady play asks the heap for nothing. Blocks
// are never handed back to the heap. Main thread only, like the rest of the engine.

#include <cstddef>

namespace engine::block_pool {

void* Allocate(size_t size);
// `size` is the one the block was allocated with.
void Free(void* block, size_t size);

} // namespace engine::block_pool
