#pragma once

#include <cstdint>

namespace engine {
class Settings;
}

// Writes the values a fresh installation starts from, "FirstRun" first, unless "FirstRun"
// already reads "True"; the coins grow by `startScore`. Returns whether it wrote.
bool WriteFirstRunValues(engine::Settings& settings, int32_t startScore);
