#pragma once

// In a race scene: the stored preferences reach the race as it starts. The coin sound plays
// at full volume unless the coin-sound toggle is off, the distance read-out shows unless the
// show-distance toggle is off, and the volumes reach the mixer. A toggle never stored counts
// as on: a player who never opened the settings gets the race as it is.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class SettingsLoader : public engine::Component {
public:
    engine::Ref<engine::AudioSource> coinAudio;
    engine::Ref<engine::SceneObject> distanceReadout;

protected:
    void Start() override;
};
