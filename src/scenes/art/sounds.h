#pragma once

// Every sound of the game as a synthesizer recipe: the engine loop (its pitch follows the
// car), coins, three horns, the countdown, breakables, crashes, boosts, explosions, menu
// sounds and a music loop. The clips know their length at once; their samples are made later,
// off the main thread, and only where sound is heard.

#include "platform/audio/audio_source.h"

#include <memory>

namespace engine {
class Resources;
}

namespace art {

// Shared with the resources, which hold assets by plain pointer type.
using ClipPtr = std::shared_ptr<engine::AudioClip>;

struct Sounds {
    ClipPtr engine, coin, horn1, horn2, horn3, countdownTick, countdownGo, crack, burst, crash,
        boost, explosion, click, purchase, caution, music;
};

// The engine loop's name among the resources.
inline constexpr const char* kEngineClip = "Engine";

Sounds MakeSounds();
// Adds every clip to the resources under its name ("Engine", "Coin", ...).
void AddSounds(engine::Resources& resources, const Sounds& sounds);

} // namespace art
