#pragma once

// A menu background that scrolls with the speed of the car shown in front of it.

#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/quad_renderer.h"

class ScrollTexture_Menu : public engine::Component {
public:
    float scrollSpeed = 0.5f;
    float offset = 0;
    float CheckSpeed = 0;
    engine::Ref<::CarController> CarController;
    engine::Ref<engine::QuadRenderer> meshRenderer;

protected:
    void Update() override;
};
