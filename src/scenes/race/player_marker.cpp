/*
 * Pins the tag to the player's car by moving its anchors each frame, and hides it after the race
 * has been open for kRaceSeconds. The clock raced_ advances only while isRace is set, so time
 * spent lining up does not count.
 */
#include "scenes/race/player_marker.h"

#include "race/start_point.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace scenes {

void PlayerMarker::LateUpdate() {
    const StartPoint* start = StartPoint::instance.get();
    if (start == nullptr || !start->playerCar) {
        return;
    }
    if (start->isRace) {
        raced_ += engine().time().deltaTime;
    }
    if (raced_ >= kRaceSeconds) {
        gameObject().SetActive(false);
        return;
    }
    const engine::SceneObject* eye = engine().FindWithTag(engine::kMainCameraTag);
    const auto* camera = eye != nullptr ? eye->GetComponent<engine::Camera>() : nullptr;
    auto* rect = GetComponent<engine::RectTransform>();
    if (camera == nullptr || rect == nullptr) {
        return;
    }
    const engine::Vec3 car = start->playerCar->gameObject().Position();
    const engine::Vec3 at = camera->WorldToViewportPoint({car.x, car.y + kLift, car.z});
    // Viewport coordinates and anchors are both fractions of the view, so no pixel conversion is
    // needed.
    rect->anchorMin = rect->anchorMax = {at.x, at.y};
}

} // namespace scenes
