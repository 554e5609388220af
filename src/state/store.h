#pragma once

// The settings store the engine was given; none only where a test runs without one.

namespace engine {
class Engine;
class Settings;
} // namespace engine

engine::Settings* StoreOf(engine::Engine& engine);
