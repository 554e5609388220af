#pragma once

// Unsigned numbers in as few bytes as they need, seven bits a byte, low bits first (LEB128);
// signed ones zigzagged first, so that small magnitudes of either sign stay short.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr size_t kVarintMaxBytes = 10;

inline void PutVarint(std::vector<uint8_t>& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

// False for bytes that end inside the number or spell one of more than 64 bits.
inline bool TakeVarint(std::span<const uint8_t> in, size_t& at, uint64_t& value) {
    value = 0;
    for (unsigned shift = 0; shift < 64 && at < in.size(); shift += 7) {
        const uint8_t byte = in[at++];
        const uint64_t bits = byte & 0x7fu;
        if (shift == 63 && bits > 1) {
            return false;
        }
        value |= bits << shift;
        if ((byte & 0x80u) == 0) {
            return true;
        }
    }
    return false;
}

inline uint64_t ZigZag(int64_t value) {
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}

inline int64_t UnZigZag(uint64_t value) {
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}
