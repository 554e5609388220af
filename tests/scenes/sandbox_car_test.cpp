/*
 * Loads the sandbox scene with one car and checks that it can be driven and can jump without a
 * race around it. SetUp registers the game's content, loads the scene by name and runs one frame,
 * and the tests then find the car and the manager by tag. Input comes from the simulated
 * horizontal axis or from a click on the manager's Jump button.
 */
#include "platform/physics/physics_harness.h"

#include "race/game_manager.h"
#include "scenes/game_content.h"
#include "state/scene_names.h"
#include "vehicle/car_controller.h"
#include "vehicle/smooth_follow_2d.h"

#include "platform/render/camera.h"
#include "platform/render/draw_pose.h"
#include "platform/ui/button.h"

#include <gtest/gtest.h>

using engine::SceneObject;

namespace {

class SandboxCarTest : public ::testing::Test, public testing_support::PhysicsHarness {
protected:
    void SetUp() override {
        // The scene is loaded by name, so the content has to be registered first.
        scenes::RegisterGameContent(h.engine);
        ASSERT_TRUE(h.engine.scenes().LoadScene(scene_names::SandboxCar));
        h.Frames(1);
    }
    CarController& Car() { return *h.engine.FindWithTag("Car")->GetComponent<CarController>(); }
};

TEST_F(SandboxCarTest, HoldsACameraACarAndTheRacesManager) {
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Sandbox_Car");
    engine::Camera* camera = engine::Camera::Main(h.engine);
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<SmoothFollow2D>(), nullptr);
    SceneObject* manager = h.engine.FindWithTag("GameManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->GetComponent<GameManager>()->targetDistance, 1000);
    EXPECT_TRUE(manager->GetComponent<GameManager>()->Jump);
    EXPECT_FALSE(Car().isMobile);
    EXPECT_EQ(&Car().gameObject(), &Car().gameObject().root().Child(0));
}

TEST_F(SandboxCarTest, KeyboardDrivesTheCarTwoHundredMetresOverTheHillsAndUpTheClimb) {
    h.RunRealSeconds(1);
    CarController& car = Car();
    const float start = car.gameObject().Position().x;
    input.SetAxis(engine::kHorizontalAxis, 1);
    float seconds = 0;
    // Looks twice a second and gives up after 40 s, so a stuck car fails the distance check below
    // instead of looping for ever.
    while (car.gameObject().Position().x < start + 280 && seconds < 40) {
        h.RunRealSeconds(0.5);
        seconds += 0.5f;
    }
    std::cout << "[feel] sandbox: 280 m incl. the 25 degree climb in " << seconds << " s\n";
    EXPECT_GE(car.gameObject().Position().x, start + 280);
    // Rotation can add up over full turns; the remainder brings it into -180 to 180, so 350 counts
    // as -10. The car must not end up on its side or roof.
    EXPECT_LT(std::fabs(std::remainder(car.gameObject().Rotation(), 360.0f)), 60);
    // The camera holds the car where it is drawn this frame, between two physics steps.
    const engine::DrawPose drawn =
        engine::PoseForDrawing(car.gameObject(), h.engine.time().stepInterpolation);
    const engine::Vec3 onScreen = engine::Camera::Main(h.engine)->WorldToViewportPoint(
        {drawn.position.x, drawn.position.y, car.gameObject().Position().z});
    // The car belongs at 30 % of the screen's width and half its height, which leaves more view
    // ahead of it.
    EXPECT_NEAR(onScreen.x, 0.3f, 1e-3f);
    EXPECT_NEAR(onScreen.y, 0.5f, 1e-3f);
}

TEST_F(SandboxCarTest, JumpButtonJumps) {
    // Gives the car time to settle on the ground, where a jump is allowed.
    h.RunRealSeconds(1.5);
    CarController& car = Car();
    ASSERT_TRUE(car.IsJump);
    h.engine.FindWithTag("GameManager")->GetComponent<GameManager>()->Jump->Click();
    // No frame runs between the click and these checks, so the click itself must apply the jump.
    EXPECT_FALSE(car.IsJump);
    EXPECT_GT(car.GetComponent<engine::Rigidbody2D>()->velocity().y, 3);
}

} // namespace
