#include "race/random_index.h"

#include <random>

int RandomIndex(int count) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}
