/*
 * Puts a SmoothFollow2D on a camera object and judges it by where a moving car lands in viewport
 * coordinates. The fixture loads an empty scene, then builds the camera object and a car tagged
 * "Car" that moves itself on every update. The follower begins with no target, so the tests check
 * when it finds the car, where on the screen it keeps it, and what it does at time scale 0 and
 * once the car is destroyed.
 */
#include "support/headless.h"

#include "vehicle/smooth_follow_2d.h"

#include "platform/render/camera.h"

#include <gtest/gtest.h>

using engine::SceneObject;
using engine::Vec3;

namespace {

// Moves its object along x every frame, as a driving car does.
struct Mover : engine::Component {
    float speed = 20;
    void Update() override {
        gameObject().localPosition.x += speed * time().deltaTime;
        // The climb is 0.3 of the run, 6 units a second at speed 20, so following is tested on
        // both axes.
        gameObject().localPosition.y += 0.3f * speed * time().deltaTime;
    }
};

class SmoothFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.engine.scenes().Add("Empty", [](engine::Scene&) {});
        h.engine.scenes().LoadScene("Empty");
        h.Frames(1);
        SceneObject& eye = h.engine.activeScene().CreateObject("Main Camera");
        eye.tag = engine::kMainCameraTag;
        eye.localPosition = {0, 0, -15};
        camera = &eye.AddComponent<engine::Camera>();
        follow = &eye.AddComponent<SmoothFollow2D>();
        car = &h.engine.activeScene().CreateObject("Body");
        car->tag = "Car";
        car->localPosition = {40, 7, 0};
        car->AddComponent<Mover>();
    }
    Vec3 OnScreen() const { return camera->WorldToViewportPoint(car->Position()); }

    testing_support::HeadlessEngine h;
    engine::Camera* camera = nullptr;
    SmoothFollow2D* follow = nullptr;
    SceneObject* car = nullptr;
};

TEST_F(SmoothFollowTest, FindsItsTargetAfterATenthOfASecondThenHoldsIt) {
    // 0.08 s is still short of the tenth of a second; the 0.05 s below brings the total to 0.13 s,
    // just past it.
    h.RunRealSeconds(0.08);
    EXPECT_FALSE(follow->target);
    EXPECT_EQ(camera->gameObject().Position(), (Vec3{0, 0, -15}));
    h.RunRealSeconds(0.05);
    ASSERT_EQ(follow->target.get(), car);
    for (int second = 0; second < 3; ++second) {
        h.RunRealSeconds(1);
        EXPECT_NEAR(OnScreen().x, 0.3f, 1e-4f);
        EXPECT_NEAR(OnScreen().y, 0.5f, 1e-4f);
        EXPECT_NEAR(OnScreen().z, 15, 1e-4f);
    }
}

TEST_F(SmoothFollowTest, HoldsTheTargetWhilePausedAndStaysWhenItIsGone) {
    h.RunRealSeconds(1);
    h.engine.time().timeScale = 0;
    h.RunRealSeconds(0.5);
    EXPECT_NEAR(OnScreen().x, 0.3f, 1e-4f);
    h.engine.time().timeScale = 1;
    h.engine.Destroy(*car);
    h.Frames(1);
    // Taken one frame after the car is destroyed, so the follower's last move cannot count as
    // drift.
    const Vec3 before = camera->gameObject().Position();
    h.RunRealSeconds(0.5);
    EXPECT_EQ(camera->gameObject().Position(), before);
}

} // namespace
