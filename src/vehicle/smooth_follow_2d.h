#pragma once

// On the camera: holds the followed object (the player's car body, found by tag 0.1 s after
// start) at a fixed point of the screen, 30 % from the left and at half height, so more of the
// track ahead shows.

#include "vehicle/car_tags.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vec.h"
#include "platform/sequence/sequence.h"

#include <string>

class SmoothFollow2D : public engine::Component {
public:
    static constexpr float kFindDelay = 0.1f;

    engine::Vec3 velocity;
    engine::Ref<engine::SceneObject> target;
    std::string targetTag{car_tags::kPlayerBody};
    engine::Vec2 position{0.3f, 0.5f};

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Sequence FindTarget();
};
