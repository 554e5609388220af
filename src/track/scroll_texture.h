#pragma once

// A background texture that scrolls with the player car: the faster the car, the faster the
// scroll, backwards while it reverses; a larger `scrollSpeed` scrolls more slowly.

#include "race/start_point.h"
#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/quad_renderer.h"

class ScrollTexture : public engine::Component {
public:
    static constexpr float kFindCarSeconds = 0.1f;

    float scrollSpeed = 0.5f;
    float offset = 0;
    float CheckSpeed = 0;
    float rotate = 0;
    engine::Ref<::StartPoint> StartPoint;
    engine::Ref<::CarController> CarController;
    engine::Ref<engine::QuadRenderer> meshRenderer;

protected:
    // The race start makes the player car in its first frame; the car is looked up after.
    void Awake() override { Invoke(&ScrollTexture::FindCar, kFindCarSeconds); }
    void Update() override;

private:
    void FindCar();
};
