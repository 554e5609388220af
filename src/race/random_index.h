#pragma once

#include <cstdint>

// A uniform draw from 0 to count - 1, shared by the race's car draws.
int RandomIndex(int count);
// Makes the draws repeat: headless runs and tests race the same opponents every time.
void SeedRandomIndex(uint32_t seed);
