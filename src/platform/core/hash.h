#pragma once

// A quick 64-bit hash of bytes (FNV-1a over 8-byte words, then the bytes left over): to tell
// contents apart and to catch damage in files, never for security.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

inline constexpr uint64_t kHashSeed = 14695981039346656037ull;

inline uint64_t HashBytes(const void* data, size_t size, uint64_t hash = kHashSeed) {
    constexpr uint64_t kPrime = 1099511628211ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        hash = (hash ^ word) * kPrime;
    }
    for (; i < size; ++i) {
        hash = (hash ^ bytes[i]) * kPrime;
    }
    return hash;
}

// Adds one value's bytes to a running hash.
template <class T> uint64_t HashValue(uint64_t hash, const T& value) {
    return HashBytes(&value, sizeof value, hash);
}

} // namespace engine
