#pragma once

// The settings panel: the sound-effects and music sliders, the show-distance and coin-sound
// toggles, the resolution preset and the graphics quality level, each stored at once and each
// taking effect: the volumes through the mixer, the preset on the window, the level in the
// engine. The toggles store their state as the frame ends, so a frame's last flip counts.
// Until a quality level is chosen, the panel names the one the engine draws at.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <string_view>

class SettingsMenu : public engine::Component {
public:
    engine::Ref<engine::Slider> engineVolume;
    engine::Ref<engine::Slider> musicVolume;
    engine::Ref<engine::Toggle> showDistance;
    engine::Ref<engine::Toggle> coinAudio;
    engine::Ref<engine::Text> currentResolution;
    engine::Ref<engine::Text> currentQuality;

    void SetEngineVolume();
    void SetMusicVolume();
    void SetShowDistance();
    void SetCoinAudio();
    void SetResolution(int val);
    void SetQualityLevel(int val);

protected:
    void Start() override;

private:
    engine::Sequence SaveToggle(std::string_view key, engine::Ref<engine::Toggle> toggle);
    void SaveVolume(std::string_view key, const engine::Ref<engine::Slider>& slider);
};
