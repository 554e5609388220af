#pragma once

// The house network's chances: seeded, so a run with the same settings and the same calls
// gets the same answers on every machine.

#include <cstdint>
#include <random>

namespace engine::ads {

class HouseDice {
public:
    explicit HouseDice(uint32_t seed) : engine_(seed) {}

    // True with the chance `rate` (0 never, 1 always).
    bool Chance(float rate) {
        constexpr float kToUnit = 1.0f / 16777216.0f; // 24 bits, exact in a float
        return static_cast<float>(engine_() >> 8) * kToUnit < rate;
    }

private:
    std::mt19937 engine_;
};

} // namespace engine::ads
