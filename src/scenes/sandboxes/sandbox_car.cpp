/*
 * Builds a small driving scene: camera, terrain, jump button, manager and one car. The height
 * profile is made first because it shapes the terrain and also gives the car its starting height.
 * The button is created before the manager and the car, since both are connected to it.
 */
#include "scenes/sandboxes/sandbox_car.h"

#include "race/game_manager.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "scenes/terrain/terrain_builder.h"
#include "vehicle/car_controller.h"
#include "vehicle/smooth_follow_2d.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

namespace scenes {
namespace {

constexpr float kTrackLength = 1500;
constexpr float kClimbAt = 220;
constexpr float kClimbLength = 30;
constexpr float kClimbDegrees = 25;
constexpr float kFlatAfterClimb = 25;
constexpr int32_t kGoal = 1400;
constexpr float kCameraDistance = 15;
constexpr float kDropHeight = 1.5f; // the car's body starts this far above the ground

HeightProfile SandboxGround() {
    RollingHills hills;
    hills.length = kTrackLength;
    HeightProfile profile = MakeRollingHills(hills);
    // The climb is added to the finished hills with a flat on each side: flat from 195 to 220,
    // climb from 220 to 250, flat again to 275.
    AddFlat(profile, kClimbAt - kFlatAfterClimb, kFlatAfterClimb);
    AddClimb(profile, kClimbAt, kClimbLength, kClimbDegrees);
    AddFlat(profile, kClimbAt + kClimbLength, kFlatAfterClimb);
    return profile;
}

// The jump button's click is wired here, as the race start would, with race power.
void AddCar(engine::Scene& scene, const HeightProfile& ground, engine::Button& jump) {
    const engine::Template car = MakeCarTemplate(CarTable().front());
    engine::SceneObject& root = scene.Instantiate(car, {0, ground.HeightAt(0) + kDropHeight, 0});
    // The controller sits on the template's first child, not on its root. The pointer is used
    // straight away, so the template must keep that order.
    auto* controller = root.Child(0).GetComponent<CarController>();
    controller->isMobile = false;
    controller->motorPower = CarController::kPlayerPower;
    controller->maxSpeed = CarController::kPlayerMaxSpeed;
    // The listener keeps a Ref and tests it at each click, so a click with no controller behind it
    // does nothing.
    engine::Ref<CarController> driven(controller);
    jump.onClick.AddListener([driven] {
        if (driven) {
            driven->CheckJump();
        }
    });
}

} // namespace

void BuildSandboxCarScene(engine::Scene& scene) {
    engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.tag = engine::kMainCameraTag;
    eye.localPosition = {0, 0, -kCameraDistance};
    eye.AddComponent<engine::Camera>();
    eye.AddComponent<SmoothFollow2D>();

    const HeightProfile ground = SandboxGround();
    BuildTerrain(scene, ground);

    engine::SceneObject& jumpObject = scene.CreateObject("Jump");
    auto& jump = jumpObject.AddComponent<engine::Button>();
    engine::SceneObject& managerObject = scene.CreateObject("GameManager");
    managerObject.tag = GameManager::kTag;
    auto& manager = managerObject.AddComponent<GameManager>();
    // The goal lies 100 short of the track's end at 1500, so there is still ground beyond it.
    manager.targetDistance = kGoal;
    manager.Jump = jump;

    AddCar(scene, ground, jump);
}

} // namespace scenes
