/*
 * Draws come from one generator, created on first use and restarted in place by seeding; `count`
 * must be at least 1.
 */
#include "race/random_index.h"

#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

int RandomIndex(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(Generator());
}

void SeedRandomIndex(uint32_t seed) {
    Generator().seed(seed);
}
