/*
 * Checks the pose used to draw an object whose component supplies an interpolated pose, and the
 * pose of its child, at several fractions of a step. The result of PoseAt takes the place of the
 * object's own position and rotation, and the child's local offset and rotation are applied on top
 * of it.
 */
#include "platform/core/interpolated_pose.h"
#include "platform/render/draw_pose.h"

#include "support/headless.h"

#include <gtest/gtest.h>

namespace {

// A body that was at x 0 in the last step but one and at x 2 in the last.
class SteppedBody : public engine::Component, public engine::InterpolatedPose {
public:
    void PoseAt(float alpha, engine::Vec2& position, float& rotation) const override {
        position = {2 * alpha, 1};
        rotation = 90 * alpha;
    }
};

TEST(DrawPose, BodiesAreDrawnBetweenStepsAndTheirChildrenFollow) {
    testing_support::HeadlessEngine h;
    engine::SceneObject& car = h.engine.activeScene().CreateObject("Car");
    car.localPosition = {50, 50, 0}; // the stepped position does not matter for drawing
    car.AddComponent<SteppedBody>();
    engine::SceneObject& wheel = car.AddChild("Wheel");
    wheel.localPosition = {1, 0, 2};
    wheel.localRotation = 10;
    struct Case {
        float alpha;
        engine::Vec2 car, wheel;
        float wheelRotation;
    };
    // At alpha 0.5 the car is at (1, 1), turned 45 degrees. The wheel's offset (1, 0) turns into
    // (0.7071, 0.7071), which gives (1.7071, 1.7071), and its rotation is 45 + 10 = 55.
    for (const Case& c : {Case{0, {0, 1}, {1, 1}, 10}, Case{0.5f, {1, 1}, {1.7071f, 1.7071f}, 55},
                          Case{1, {2, 1}, {2, 2}, 100}}) {
        SCOPED_TRACE(c.alpha);
        const engine::DrawPose body = engine::PoseForDrawing(car, c.alpha);
        const engine::DrawPose child = engine::PoseForDrawing(wheel, c.alpha);
        EXPECT_NEAR(body.position.x, c.car.x, 1e-4);
        EXPECT_NEAR(child.position.x, c.wheel.x, 1e-4);
        EXPECT_NEAR(child.position.y, c.wheel.y, 1e-4);
        EXPECT_NEAR(child.rotation, c.wheelRotation, 1e-4);
        // Depth does not come from PoseAt: it is the car's 0 plus the wheel's 2 at every alpha.
        EXPECT_FLOAT_EQ(child.z, 2);
    }
}

} // namespace
