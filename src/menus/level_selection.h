#pragma once

// The level screen of the current track: opens the buttons of the levels the player may play
// and, when one is tapped, stores the choice and moves on to the car selection.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <memory>
#include <vector>

class Level_Selection : public engine::Component {
public:
    static inline engine::Ref<Level_Selection> instance;

    std::vector<engine::Ref<engine::Button>> levelButtons; // level 1 first; start disabled
    std::vector<engine::Ref<engine::SceneObject>> lockImages;
    std::vector<engine::Ref<engine::Text>> levelTextColor;
    engine::Color lockColor{};
    engine::Color unLockColor{};
    std::shared_ptr<const engine::Sprite> unLock_Image;
    int32_t unlockedLevel = 0;

    // `a` is the level number shown, 1 to 8.
    void LoadCarSelection(int a);
    void LoadSelectedMap();

protected:
    void Start() override;

private:
    void Open(size_t index);
    int32_t HighestOpenLevel(int32_t track) const;

    bool leaving_ = false;
};
