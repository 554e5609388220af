#include "platform/memory/block_pool.h"

#include <array>
#include <new>

namespace engine::block_pool {
namespace {

constexpr size_t kGrain = 64;
constexpr size_t kClassCount = 32; // blocks up to 2 KiB; larger ones go to the heap as usual

// Each free block holds the next one of its class in its first word. Plain pointers, so what
// waits here is still reachable for the leak checker at exit.
std::array<void*, kClassCount> freeBlocks{};

// Under AddressSanitizer every block goes to the heap, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
constexpr bool kPooled = true;
#endif

size_t ClassOf(size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

bool Pooled(size_t size) {
    return kPooled && size > 0 && ClassOf(size) < kClassCount;
}

} // namespace

void* Allocate(size_t size) {
    if (!Pooled(size)) {
        return ::operator new(size);
    }
    const size_t c = ClassOf(size);
    if (void* block = freeBlocks[c]) {
        freeBlocks[c] = *static_cast<void**>(block);
        return block;
    }
    return ::operator new((c + 1) * kGrain);
}

void Free(void* block, size_t size) {
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    const size_t c = ClassOf(size);
    *static_cast<void**>(block) = freeBlocks[c];
    freeBlocks[c] = block;
}

} // namespace engine::block_pool
