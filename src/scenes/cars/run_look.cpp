/*
 * Builds a car's look for playing back a run: sprites in the style's tint, with a stepped pose on
 * the root for the body and one on each wheel. RunPlayback, on the root, is handed all three poses
 * and the two axle positions.
 */
#include "scenes/cars/run_look.h"

#include "race/run_playback.h"
#include "scenes/cars/car_sprites.h"
#include "scenes/cars/car_template.h"

#include "platform/core/scene_object.h"
#include "platform/core/stepped_pose.h"
#include "platform/render/sprite_renderer.h"

#include <memory>
#include <utility>

namespace scenes {
namespace {

using engine::SceneObject;

void Draw(SceneObject& o, std::shared_ptr<const engine::Sprite> sprite, const RunLookStyle& style,
          int above) {
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = style.tint;
    // The offsets stack driver, body and wheels as 0, 1 and 2 above the style's order, so a look
    // takes up three consecutive orders.
    renderer.sortingOrder = style.order + above;
}

engine::SteppedPose& Wheel(SceneObject& root, const std::string& name, engine::Vec2 at,
                           const CarModel& car, const RunLookStyle& style) {
    SceneObject& wheel = root.AddChild(name);
    wheel.localPosition = {at.x, at.y, 0};
    Draw(wheel.AddChild(name + "Sprite"), WheelSprite(car), style, 2);
    return wheel.AddComponent<engine::SteppedPose>();
}

void Build(SceneObject& root, const CarModel& car, const RunLookStyle& style) {
    SceneObject& driver = root.AddChild("Driver");
    const engine::Vec2 seat = DriverSeat(car);
    driver.localPosition = {seat.x, seat.y, 0};
    Draw(driver, DriverSprite(car), style, 0);
    Draw(root.AddChild("BodySprite"), CarBodySprite(car), style, 1);
    auto& playback = root.AddComponent<RunPlayback>();
    playback.body = root.AddComponent<engine::SteppedPose>();
    playback.rearWheel = Wheel(root, "BackWheel", car.rearWheel, car, style);
    playback.frontWheel = Wheel(root, "FrontWheel", car.frontWheel, car, style);
    playback.rearAnchor = car.rearWheel;
    playback.frontAnchor = car.frontWheel;
}

} // namespace

engine::Template MakeRunLook(const CarModel& car, const RunLookStyle& style) {
    // The style is copied into the callback, but the car is held by reference and must outlive the
    // template.
    return {style.name, [&car, style](SceneObject& root) { Build(root, car, style); }};
}

} // namespace scenes
