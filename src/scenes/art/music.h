#pragma once

#include "platform/audio/audio_source.h"

#include <memory>

namespace art {

// An 8-second loop at 120 beats a minute: drums, bass, chords and an arpeggio over
// A minor, F, C and G.
std::shared_ptr<engine::AudioClip> MusicLoop();

} // namespace art
