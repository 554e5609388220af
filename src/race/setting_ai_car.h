#pragma once

// On every car template's root: re-tags, re-layers and re-orders the drawing of the car's
// parts, so that the race start can turn a copy of the player's car into an opponent.
// `Vehicle_Parts` roles: 0 the body (identity tag), 2 the body sprite, 3 the pickup trigger,
// 7 and 9 the wheel sprites; the car's other drawings move with its body's sorting order.

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string_view>
#include <vector>

namespace engine {
class SpriteRenderer;
}

class Setting_AiCar : public engine::Component {
public:
    static constexpr int kBody = 0;
    static constexpr int kBodySprite = 2;
    static constexpr int kPickupTrigger = 3;
    static constexpr int kFirstWheelSprite = 7;
    static constexpr int kSecondWheelSprite = 9;
    static constexpr int kMinimumParts = 10;

    std::vector<engine::Ref<engine::SceneObject>> Vehicle_Parts;

    void OnCheckChangeTag(std::string_view body, std::string_view coin);
    void OnCheckChangeLayer(std::string_view Layer_Mask);
    void OnCheckChangeLayerOrder(int body, int wheel1, int wheel2);

private:
    engine::SceneObject* Part(int index) const;
    engine::SpriteRenderer* Renderer(int index) const;
};
